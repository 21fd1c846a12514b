// A doubly linked list kept in ascending order, with a cursor that remembers
// the last link visited, and one pool of spare links per element type.
//
// The element type provides, found by argument-dependent lookup:
//   int list_compare(const E& a, const E& b);   // -1, 0 or 1: a before, equal to, after b
//   int list_copy(E& destination, const E& source);  // status of the copy, 0 on success
//
// Searches walk from the cursor in one direction only, so looking up a
// neighbour of the last element visited costs one or two comparisons.
// Insertions take their link from the pool before allocating; removals and
// emptying give links back to the pool; only release_pool frees spare links.
// A list being destroyed frees its own links directly, so the order in which
// static lists and pools are destroyed at exit does not matter.
//
// Operations that can fail take an optional status. Without one, a failure
// stops the run: the lists of the kernel are never left half-built.
#pragma once

#include <concepts>
#include <new>
#include <string_view>

#include "console.h"

namespace kob {

// Status of an insertion whose new link could not be allocated.
inline constexpr int link_allocation_failed = 1239589;

template <class E>
struct list_link {
    E element{};
    list_link* previous = nullptr;
    list_link* next = nullptr;
};

template <class E>
concept list_element = std::default_initializable<E> && requires(E& destination, const E& a, const E& b) {
    { list_compare(a, b) } -> std::convertible_to<int>;
    { list_copy(destination, a) } -> std::convertible_to<int>;
};

template <list_element E>
class sorted_list {
public:
    using link = list_link<E>;

    sorted_list() = default;
    sorted_list(const sorted_list&) = delete;
    sorted_list& operator=(const sorted_list&) = delete;
    ~sorted_list() {
        for (link* l = first_; l != nullptr;) {
            link* next = l->next;
            delete l;
            l = next;
        }
    }

    int length() const { return length_; }
    bool empty() const { return first_ == nullptr; }
    link* first_link() const { return first_; }
    link* last_link() const { return last_; }
    link* cursor_link() const { return cursor_; }

    // The cursor's element; null when the list is empty.
    E* current() const { return cursor_ ? &cursor_->element : nullptr; }
    E* go_first() {
        cursor_ = first_;
        return current();
    }
    E* go_last() {
        cursor_ = last_;
        return current();
    }
    // Moves to the next (previous) link; at_end is true, and the cursor stays,
    // when there is no cursor or no such link.
    E* go_next(bool* at_end = nullptr) { return step(cursor_ ? cursor_->next : nullptr, at_end); }
    E* go_previous(bool* at_end = nullptr) { return step(cursor_ ? cursor_->previous : nullptr, at_end); }

    // Search for x from the cursor. Position 0 when x is held (cursor on it),
    // -1 when x belongs right after the cursor (also for an empty list), 1 when
    // it belongs right before. Returns the held element, or null.
    E* find(const E& x, bool& found, int* position = nullptr) {
        int result = -1;
        if (cursor_) {
            result = order(cursor_->element, x);
            if (result == -1) {
                while (result == -1 && cursor_ != last_) {
                    cursor_ = cursor_->next;
                    result = order(cursor_->element, x);
                }
            } else if (result == 1) {
                while (result == 1 && cursor_ != first_) {
                    cursor_ = cursor_->previous;
                    result = order(cursor_->element, x);
                }
            }
        }
        found = result == 0;
        if (position) *position = result;
        return found ? current() : nullptr;
    }

    // Sorted insertion. When an equal element is held, present is true, the
    // list is unchanged (the held element keeps its value), the status is not
    // written and the held element is returned.
    E* insert_sorted(const E& x, bool& present, int* status = nullptr) {
        int position = -1;
        if (find(x, present, &position)) return current();
        return insert_next_to_cursor(x, position == 1, status);
    }

    // Insertions at a fixed place: they do not check the order.
    E* insert_before(const E& x, int* status = nullptr) { return insert_next_to_cursor(x, true, status); }
    E* insert_after(const E& x, int* status = nullptr) { return insert_next_to_cursor(x, false, status); }
    E* insert_at_head(const E& x, int* status = nullptr) {
        cursor_ = first_;
        return insert_before(x, status);
    }
    E* append(const E& x, int* status = nullptr) {
        cursor_ = last_;
        return insert_after(x, status);
    }

    // Copies the cursor's element out (extract) or replaces it in place
    // without moving it in the order (replace). With no cursor nothing is
    // copied and the status is not written; is_empty tells whether the list
    // has no link.
    void extract(E& out, bool* is_empty = nullptr, int* status = nullptr) const {
        if (is_empty) *is_empty = empty();
        if (cursor_) report(list_copy(out, cursor_->element), status, copy_failure_message);
    }
    void replace(const E& x, bool* is_empty = nullptr, int* status = nullptr) {
        if (is_empty) *is_empty = empty();
        if (cursor_) report(list_copy(cursor_->element, x), status, copy_failure_message);
    }

    // Removes the cursor's link. The cursor moves to the next link, or to the
    // previous one when the last link goes. was_empty tells whether the list
    // was empty before the call.
    void remove_current(bool* was_empty = nullptr) {
        if (was_empty) *was_empty = empty();
        if (!cursor_) return;
        link* gone = cursor_;
        link* previous = gone->previous;
        link* next = gone->next;
        if (!previous) first_ = next;
        if (!next) {
            last_ = previous;
            cursor_ = previous;
        } else {
            cursor_ = next;
        }
        return_links(gone);
        --length_;
    }

    // Every link back to the pool; the list stays usable.
    void clear() {
        if (first_) return_links(first_, last_);
        first_ = last_ = cursor_ = nullptr;
        length_ = 0;
    }

    // This list := a copy of every element of source, in source order. Stops
    // at the first failure; what was appended so far stays.
    void copy_from(const sorted_list& source, int* status = nullptr) {
        if (&source == this) return report(0, status, copy_failure_message);
        clear();
        for (const link* l = source.first_; l != nullptr; l = l->next) {
            int step_status = 0;
            insert_after(l->element, &step_status);
            if (step_status != 0) return report(step_status, status, copy_failure_message);
        }
        report(0, status, copy_failure_message);
    }

    // Moves the elements from the cursor to the last link into destination
    // (emptied first). On a failed copy the source is left whole.
    void cut_into(sorted_list& destination, int* status = nullptr) {
        if (&destination == this) return report(0, status, copy_failure_message);
        destination.clear();
        if (!cursor_) return report(0, status, copy_failure_message);
        int count = 0;
        for (const link* l = cursor_; l != nullptr; l = l->next) {
            int step_status = 0;
            destination.insert_after(l->element, &step_status);
            if (step_status != 0) return report(step_status, status, copy_failure_message);
            ++count;
        }
        link* before = cursor_->previous;
        link* start = cursor_;
        link* end = last_;
        return_links(start, end);
        last_ = before;
        cursor_ = before;
        if (!before) first_ = nullptr;
        length_ -= count;
        report(0, status, copy_failure_message);
    }

    // Frees every spare link of the pool. When fill is given it is copied into
    // each link just before the link is freed; a failed copy ends the release.
    static void release_pool(const E* fill = nullptr, int* status = nullptr) {
        while (pool_head_ != nullptr) {
            link* l = pool_head_;
            if (fill) {
                const int copy_status = list_copy(l->element, *fill);
                if (copy_status != 0) return report(copy_status, status, copy_failure_message);
            }
            pool_head_ = l->next;
            --pool_size_;
            delete l;
        }
        report(0, status, copy_failure_message);
    }

    // Number of spare links in the pool of this element type.
    static int pool_size() { return pool_size_; }

    // A link from the pool (keeping its old element), or a new default link,
    // chained between previous and next (either may be null). Null when the
    // allocation fails, and then nothing is chained.
    static link* new_link(link* previous, link* next) {
        link* l = pool_head_;
        if (l) {
            pool_head_ = l->next;
            --pool_size_;
        } else {
            try {
                l = new link{};
            } catch (const std::bad_alloc&) {
                return nullptr;
            }
        }
        l->previous = previous;
        l->next = next;
        if (previous) previous->next = l;
        if (next) next->previous = l;
        return l;
    }

    // Unchains the run of links from start to end (start alone when end is
    // null), joins its neighbours, and puts the run at the head of the pool.
    // Start and end become null.
    static void return_links(link*& start, link*& end) {
        if (!start) return;
        link* tail = end ? end : start;
        link* before = start->previous;
        link* after = tail->next;
        if (before) before->next = after;
        if (after) after->previous = before;
        for (link* l = start;; l = l->next) {
            l->previous = nullptr;
            ++pool_size_;
            if (l == tail) break;
        }
        tail->next = pool_head_;
        pool_head_ = start;
        start = nullptr;
        end = nullptr;
    }
    static void return_links(link*& start) {
        link* no_end = nullptr;
        return_links(start, no_end);
    }

private:
    // The status receives the code when one is asked for; otherwise a failure
    // stops the run with the message.
    static void report(int code, int* status, std::string_view fatal_message) {
        if (status) {
            *status = code;
        } else if (code != 0) {
            console::write_line(fatal_message);
            console::stop_program(1);
        }
    }

    static constexpr std::string_view link_failure_message = "Erreur fatale MLS_Nouveau_Maillon.";
    static constexpr std::string_view copy_failure_message = "Erreur fatale LST_Copier_Elt.";

    static int order(const E& a, const E& b) {
        const int c = list_compare(a, b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }

    E* step(link* to, bool* at_end) {
        if (to) cursor_ = to;
        if (at_end) *at_end = to == nullptr;
        return current();
    }

    // A new link before or after the cursor (both neighbours null when the
    // list is empty). A failed copy into the new link takes the link out
    // again, so the list never holds a half-copied element.
    E* insert_next_to_cursor(const E& x, bool before, int* status) {
        link* previous = cursor_ ? (before ? cursor_->previous : cursor_) : nullptr;
        link* next = cursor_ ? (before ? cursor_ : cursor_->next) : nullptr;
        link* fresh = new_link(previous, next);
        if (!fresh) {
            report(link_allocation_failed, status, link_failure_message);
            return nullptr;
        }
        const int copy_status = list_copy(fresh->element, x);
        if (copy_status != 0) {
            return_links(fresh);
            report(copy_status, status, copy_failure_message);
            return nullptr;
        }
        if (!previous) first_ = fresh;
        if (!next) last_ = fresh;
        cursor_ = fresh;
        ++length_;
        report(0, status, copy_failure_message);
        return &fresh->element;
    }

    link* first_ = nullptr;
    link* last_ = nullptr;
    link* cursor_ = nullptr;
    int length_ = 0;

    // The pool of spare links of this element type, chained through next.
    static inline link* pool_head_ = nullptr;
    static inline int pool_size_ = 0;
};

}  // namespace kob
