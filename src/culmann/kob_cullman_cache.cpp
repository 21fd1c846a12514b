#include "kob_cullman_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "kob_cullman_interne.h"

namespace kob {

using namespace cullman_detail;

namespace {

// Every field of every block below enters the images: a field added to a
// block without being added to its image would let two different inputs look
// alike. These sizes stop the build until the image is brought up to date.
static_assert(sizeof(COM_RMB2) == 2040, "COM_RMB2 changed: update visit(COM_RMB2)");
static_assert(sizeof(COM_PRT1) == 152, "COM_PRT1 changed: update visit(COM_PRT1)");
static_assert(sizeof(COM_CH2) == 67440, "COM_CH2 changed: update visit(COM_CH2)");
static_assert(sizeof(COM_CU1) == 13160, "COM_CU1 changed: update visit(COM_CU1)");
static_assert(sizeof(COM_CULL_ERR2) == 48, "COM_CULL_ERR2 changed: update the checking image");

// Bytes written one after the other into memory kept from one image to the
// next: an image is taken before every run, and growing a text field by
// field cost more than the run's own bookkeeping.
class image_buffer {
public:
    void clear() { size_ = 0; }
    std::string_view view() const { return {data_.data(), size_}; }
    std::size_t size() const { return size_; }
    // Room for N more bytes; where they go.
    char* extend(std::size_t n) {
        if (data_.size() - size_ < n) data_.resize(std::max(2 * data_.size(), size_ + n));
        char* at = data_.data() + size_;
        size_ += n;
        return at;
    }

private:
    std::string data_;
    std::size_t size_ = 0;
};

// Bytes of a value, exactly (0.0 and -0.0 differ: at worst a run not reused).
class writer {
public:
    explicit writer(image_buffer& out) : out_(out) {}
    template <class T>
    void field(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::memcpy(out_.extend(sizeof v), &v, sizeof v);
    }
    // A fixed array as the count of its elements up to the last non-zero one,
    // then those elements.
    // The count written.
    template <class T, int N>
    int field(const tab1<T, N>& a) {
        return field_upto(a, zero_bits(&a(1), N) ? 0 : N);
    }
    // The same, for an array known to be zero beyond element UPTO.
    template <class T, int N>
    int field_upto(const tab1<T, N>& a, int upto) {
        // The elements of a fixed array lie one after the other.
        const T* first = &a(1);
        // Zero has no bit set in either type: the zero tail of the array (the
        // whole result store before a run) is skipped a wide block at a time,
        // then a narrow one, then an element.
        int last = upto;
        while (last >= wide && zero_bits(first + (last - wide), wide)) last -= wide;
        while (last >= narrow && zero_bits(first + (last - narrow), narrow)) last -= narrow;
        while (last >= 1 && is_zero(first[last - 1])) --last;
        field(last);
        if (last >= 1) {
            const std::size_t bytes = static_cast<std::size_t>(last) * sizeof(T);
            std::memcpy(out_.extend(bytes), first, bytes);
        }
        return last;
    }

private:
    static bool is_zero(int v) { return v == 0; }
    static bool is_zero(double v) { return std::bit_cast<std::uint64_t>(v) == 0; }
    static constexpr int wide = 64;
    static constexpr int narrow = 8;
    // Whether the K elements from P have no bit set.
    template <class T>
    static bool zero_bits(const T* p, int k) {
        static constexpr std::size_t zero_bytes = 4096;
        alignas(std::uint64_t) static constexpr unsigned char zeros[zero_bytes]{};
        std::size_t bytes = static_cast<std::size_t>(k) * sizeof(T);
        const auto* at = reinterpret_cast<const unsigned char*>(p);
        for (; bytes > zero_bytes; bytes -= zero_bytes, at += zero_bytes)
            if (std::memcmp(at, zeros, zero_bytes) != 0) return false;
        return std::memcmp(at, zeros, bytes) == 0;
    }
    image_buffer& out_;
};

class reader {
public:
    explicit reader(std::string_view in) : in_(in) {}
    template <class T>
    void field(T& v) {
        std::memcpy(&v, in_.data() + at_, sizeof v);
        at_ += sizeof v;
    }
    template <class T, int N>
    int field(tab1<T, N>& a) {
        return field_upto(a, N);
    }
    // The same, for an array known to be zero beyond element UPTO; the count
    // of elements read.
    template <class T, int N>
    int field_upto(tab1<T, N>& a, int upto) {
        int last = 0;
        field(last);
        if (last >= 1) {
            std::memcpy(&a(1), in_.data() + at_, static_cast<std::size_t>(last) * sizeof(T));
            at_ += static_cast<std::size_t>(last) * sizeof(T);
        }
        for (int i = last + 1; i <= upto; ++i) a(i) = T{};
        return last;
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// The segments' arrays are zero beyond the segment count (kob_remblai.cpp):
// neither the image nor the restoring looks there.
template <class V>
void visit_nature(COM_RMB2& r, V& v);

void visit(COM_RMB2& r, writer& w) {
    const int n = r.GLB_RMB2_NB_SEGR;
    w.field(n);
    w.field_upto(r.GLB_RMB2_TAB_X_SEGR, n);
    w.field_upto(r.GLB_RMB2_TAB_Y_SEGR, n);
    w.field_upto(r.GLB_RMB2_TAB_L_SEGR, n);
    w.field_upto(r.GLB_RMB2_TAB_BETA_SEGR, n);
    visit_nature(r, w);
}

void visit(COM_RMB2& r, reader& v) {
    const int n_before = r.GLB_RMB2_NB_SEGR;
    v.field(r.GLB_RMB2_NB_SEGR);
    v.field_upto(r.GLB_RMB2_TAB_X_SEGR, n_before);
    v.field_upto(r.GLB_RMB2_TAB_Y_SEGR, n_before);
    v.field_upto(r.GLB_RMB2_TAB_L_SEGR, n_before);
    v.field_upto(r.GLB_RMB2_TAB_BETA_SEGR, n_before);
    visit_nature(r, v);
}

template <class V>
void visit_nature(COM_RMB2& r, V& v) {
    v.field(r.phi);
    v.field(r.c);
    v.field(r.gamma);
    v.field(r.gamma_d);
    v.field(r.cote_nappe);
    v.field(r.gamma_prime);
    v.field(r.indicateur_eau);
    v.field(r.gamma_w);
    v.field(r.i_eau);
    v.field(r.i_situation);
    v.field(r.kh);
    v.field(r.kv);
    v.field(r.ag);
    v.field(r.S);
    v.field(r.limite_infinie);
}

template <class V>
void visit(COM_PRT1& f, V& v) {
    v.field(f.GLB_PRT1_NB_SEGP);
    v.field(f.GLB_PRT1_X_SEGP);
    v.field(f.GLB_PRT1_Y_SEGP);
    v.field(f.GLB_PRT1_L_SEGP);
    v.field(f.PAR1INCV_SEGP);
    v.field(f.GLB_PRT1_DELTA_SEGP);
    v.field(f.GLB_PRT1_NB_PAS_SEGP);
    v.field(f.GLB_PRT1_DOS_FICTIF_SEGP);
}

// The loads within each segment's count: every read and write of the store
// stays within it, what lies beyond is left over from earlier set-ups.
template <class V>
void visit(COM_CH2& l, V& v) {
    // The count of an array's image ends at its last non-zero element: the
    // segments past the last one with loads have none to visit.
    const int segments = v.field(l.GLB_CH2_NB_CHA_SEGR);
    for (int i = 1; i <= segments; ++i) {
        for (int j = 1; j <= l.GLB_CH2_NB_CHA_SEGR(i); ++j) {
            v.field(l.GLB_CH2_TYPE_SEGR(i, j));
            v.field(l.GLB_CH2_P1_SEGR(i, j));
            v.field(l.GLB_CH2_P2_SEGR(i, j));
            v.field(l.GLB_CH2_INCN_SEGR(i, j));
        }
    }
}

// The results of a run; the run reads a point's place before writing it at
// the first point of each segment. The pressures of the seismic passes are
// written and read by the callers between runs, never by a run.
// Beyond the store's high-water mark every array is zero: neither the image
// nor the restoring looks there.
void visit(COM_CU1& s, writer& w) {
    const int high = cu1_high_water();
    w.field_upto(s.GLB_CU1_POUSSEE, high);
    w.field_upto(s.GLB_CU1_NUM_SEGR, high);
    w.field_upto(s.GLB_CU1_ABSC_C, high);
    w.field_upto(s.GLB_CU1_PRESSION, high);
}

void visit(COM_CU1& s, reader& r) {
    const int high = cu1_high_water();
    int last = r.field_upto(s.GLB_CU1_POUSSEE, high);
    last = std::max(last, r.field_upto(s.GLB_CU1_NUM_SEGR, high));
    last = std::max(last, r.field_upto(s.GLB_CU1_ABSC_C, high));
    last = std::max(last, r.field_upto(s.GLB_CU1_PRESSION, high));
    cu1_high_water() = last;
}

// The whole state a run reads, and the whole state it writes but for the
// family, block by block.
inline constexpr int NB_BLOCS = 4;

template <class V>
void visit_block(int bloc, V& v) {
    switch (bloc) {
        case 0: return visit(com_rmb2(), v);
        case 1: return visit(com_prt1(), v);
        case 2: return visit(com_ch2(), v);
        default: return visit(com_cu1(), v);
    }
}

// The state as the blocks' images one after the other, with where each ends.
struct engine_image {
    image_buffer bytes;
    std::array<std::size_t, NB_BLOCS> ends{};

    std::string_view block(int bloc) const {
        const auto b = static_cast<std::size_t>(bloc);
        const std::size_t start = b == 0 ? 0 : ends[b - 1];
        return bytes.view().substr(start, ends[b] - start);
    }
};

// Writes the image into OUT, whose memory is kept from one run to the next.
void image_of_engine(engine_image& out) {
    out.bytes.clear();
    writer w(out.bytes);
    for (int b = 0; b < NB_BLOCS; ++b) {
        visit_block(b, w);
        out.ends[static_cast<std::size_t>(b)] = out.bytes.size();
    }
}

// The state after a run as its changes to the state BEFORE: for each block a
// flag, followed by the block's image when the run changed it (the results
// always; the facing's steps and the backfill's limit sometimes).
std::string changes_of_run(const engine_image& before) {
    static image_buffer changes_buffer, block_buffer;
    changes_buffer.clear();
    writer changes(changes_buffer);
    for (int b = 0; b < NB_BLOCS; ++b) {
        block_buffer.clear();
        writer w(block_buffer);
        visit_block(b, w);
        const std::string_view image = block_buffer.view();
        const bool changed = image != before.block(b);
        changes.field(changed);
        if (changed) std::memcpy(changes_buffer.extend(image.size()), image.data(), image.size());
    }
    return std::string(changes_buffer.view());
}

// The state BEFORE the changes was the engine's: the changed blocks are enough.
void apply_changes(std::string_view changes) {
    reader r(changes);
    for (int b = 0; b < NB_BLOCS; ++b) {
        bool changed = false;
        r.field(changed);
        if (changed) visit_block(b, r);
    }
}

// For the check: the image, the passes' pressures, the family and the code.
std::string checking_image(int ierr) {
    engine_image image;
    image_of_engine(image);
    writer w(image.bytes);
    w.field(com_cu1().GLB_CU1_PRESSION_C1);
    w.field(com_cu1().GLB_CU1_PRESSION_C2);
    w.field(com_cu1().GLB_CU1_PRESSION_C3);
    const COM_CULL_ERR2& line = com_cull_err2();
    w.field(line.etat);
    w.field(line.numero_1);
    w.field(line.abscisse_1);
    w.field(line.numero_2);
    w.field(line.abscisse_2);
    w.field(line.poussee);
    w.field(line.borne);
    w.field(KOB_ERR_CULLMAN_CODE_ERREUR());
    w.field(ierr);
    return std::string(image.bytes.view());
}

struct kept_run {
    std::string before;  // image of the state before the run
    std::string after;   // its changes by the run
    family_trace trace;
    int ierr = 0;
    std::size_t hash = 0;

    // With the nodes of the list and of the index.
    std::size_t bytes() const {
        return sizeof(kept_run) + 8 * sizeof(void*) + before.capacity() + after.capacity() +
               trace.signals.capacity() * sizeof(family_trace::signal);
    }
};

struct run_store {
    bool on = true;
    bool check = false;
    std::size_t bytes_max = cullman::RUN_REUSE_BYTES_MAX;
    std::list<kept_run> runs;  // most recently used first
    std::unordered_multimap<std::size_t, std::list<kept_run>::iterator> index;
    cullman::run_reuse_counts counts;

    std::list<kept_run>::iterator find(std::string_view before, std::size_t hash) {
        auto [first, last] = index.equal_range(hash);
        for (auto it = first; it != last; ++it)
            if (it->second->before == before) return it->second;
        return runs.end();
    }

    void forget_oldest() {
        const auto oldest = std::prev(runs.end());
        auto [first, last] = index.equal_range(oldest->hash);
        for (auto it = first; it != last; ++it) {
            if (it->second == oldest) {
                index.erase(it);
                break;
            }
        }
        counts.bytes -= oldest->bytes();
        --counts.kept;
        runs.erase(oldest);
    }

    void keep(kept_run&& run) {
        const std::size_t size = run.bytes();
        // A run larger than the whole budget is not kept.
        if (size > bytes_max) return;
        while (!runs.empty() && counts.bytes + size > bytes_max) forget_oldest();
        runs.push_front(std::move(run));
        try {
            index.emplace(runs.front().hash, runs.begin());
        } catch (...) {
            runs.pop_front();
            throw;
        }
        counts.bytes += size;
        ++counts.kept;
        if (counts.bytes > counts.bytes_peak) counts.bytes_peak = counts.bytes;
    }

    void clear() {
        index.clear();
        runs.clear();
        counts = {};
    }
};

run_store reuse;
// The image of the state before a run, kept run or not.
engine_image before_image;

// Records the family's signals into TRACE while it lives.
class tracing {
public:
    explicit tracing(family_trace& trace) { trace_family(&trace); }
    ~tracing() { trace_family(nullptr); }
    tracing(const tracing&) = delete;
    tracing& operator=(const tracing&) = delete;
};

// Leaves the engine's state as the kept run left it.
void take(const kept_run& run, int& ierr) {
    apply_changes(run.after);
    replay_family(run.trace);
    ierr = run.ierr;
}

// The engine's state and the family, to put back before a checking run.
struct saved_state {
    COM_RMB2 rmb2 = com_rmb2();
    COM_PRT1 prt1 = com_prt1();
    COM_CH2 ch2 = com_ch2();
    COM_CU1 cu1 = com_cu1();
    int cu1_high = cu1_high_water();
    COM_CULL_ERR2 line = com_cull_err2();
    int code = KOB_ERR_CULLMAN_CODE_ERREUR();

    void put_back() const {
        com_rmb2() = rmb2;
        com_prt1() = prt1;
        com_ch2() = ch2;
        com_cu1() = cu1;
        cu1_high_water() = cu1_high;
        com_cull_err2() = line;
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        KOB_ERR_CULLMAN_SIGNALER_ERREUR(code);
    }
};

}  // namespace

namespace cullman_detail {

std::string_view backfill_and_loads_image() {
    static image_buffer image;
    image.clear();
    writer w(image);
    visit_block(0, w);
    visit_block(2, w);
    return image.view();
}

void run_with_reuse(void (*run)(int&), int& ierr) {
    if (!reuse.on) return run(ierr);
    ++reuse.counts.runs;
    std::size_t hash = 0;
    auto found = reuse.runs.end();
    try {
        image_of_engine(before_image);
        hash = std::hash<std::string_view>{}(before_image.bytes.view());
        found = reuse.find(before_image.bytes.view(), hash);
    } catch (const std::bad_alloc&) {
        // Without memory for the image the run is computed and not kept.
        return run(ierr);
    }
    if (found != reuse.runs.end()) {
        ++reuse.counts.reused;
        reuse.runs.splice(reuse.runs.begin(), reuse.runs, found);
        if (!reuse.check) return take(*found, ierr);
        // The run computed from the same state, then the kept one in its place.
        const auto saved = std::make_unique<saved_state>();
        run(ierr);
        const std::string computed = checking_image(ierr);
        saved->put_back();
        take(*found, ierr);
        if (checking_image(ierr) != computed) ++reuse.counts.mismatches;
        return;
    }
    kept_run fresh;
    {
        const tracing signals(fresh.trace);
        run(ierr);
    }
    // A run whose signals could not all be recorded cannot be replayed.
    if (!fresh.trace.complete) return;
    try {
        fresh.before = std::string(before_image.bytes.view());
        fresh.after = changes_of_run(before_image);
        fresh.after.shrink_to_fit();
        fresh.trace.signals.shrink_to_fit();
        fresh.hash = hash;
        fresh.ierr = ierr;
        reuse.keep(std::move(fresh));
    } catch (const std::bad_alloc&) {
        // Not kept: the run's own results stand.
    }
}

}  // namespace cullman_detail

namespace cullman {

void set_run_reuse(bool on, std::size_t bytes_max) {
    reuse.on = on;
    reuse.bytes_max = bytes_max;
    while (!reuse.runs.empty() && reuse.counts.bytes > bytes_max) reuse.forget_oldest();
}
bool run_reuse_on() { return reuse.on; }
void set_run_reuse_check(bool on) { reuse.check = on; }
run_reuse_counts run_reuse_counts_now() { return reuse.counts; }
void clear_run_reuse() { reuse.clear(); }

double input_grid_step(double scale) {
    if (!(scale > 0.0) || !std::isfinite(scale)) return 0.0;
    // A normal scale whose step is normal too: the step's exponent field is
    // the scale's less the grid's bits, one less for frexp's mantissa in
    // [0.5, 1). Read from the bits, as frexp and ldexp would give it.
    constexpr int mantissa_bits = 52;
    const auto biased = static_cast<int>(std::bit_cast<std::uint64_t>(scale) >> mantissa_bits);
    if (biased > INPUT_GRID_BITS)
        return std::bit_cast<double>(static_cast<std::uint64_t>(biased + 1 - INPUT_GRID_BITS) << mantissa_bits);
    int exponent = 0;
    std::frexp(scale, &exponent);
    return std::ldexp(1.0, exponent - INPUT_GRID_BITS);
}

}  // namespace cullman

}  // namespace kob
