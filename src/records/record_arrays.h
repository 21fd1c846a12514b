// Arrays of result records: views over a caller's records and the containers'
// own storage.
//
// A caller hands arrays of any bounds and any stride: the views below address
// them by position (element 0 is the caller's first element, whatever its own
// numbering). The containers keep their records in vectors and number them from
// 1, as combinations, loadings and sections are numbered.
#pragma once

#include <cassert>
#include <cstddef>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace kob {

// One-index view: `extent` elements from `first`, `stride` elements apart.
template <class T>
class strided_span {
public:
    constexpr strided_span() noexcept = default;
    constexpr strided_span(T* first, std::size_t extent, std::ptrdiff_t stride = 1) noexcept
        : first_(first), extent_(extent), stride_(stride) {}
    // Every contiguous array (std::vector, std::array, std::span, C array).
    template <std::ranges::contiguous_range R>
        requires std::ranges::sized_range<R> &&
                 std::is_convertible_v<std::remove_reference_t<std::ranges::range_reference_t<R>> (*)[], T (*)[]>
    constexpr strided_span(R&& range) noexcept  // implicit: arrays pass as they are
        : first_(std::ranges::data(range)), extent_(std::ranges::size(range)) {}
    // A view of non-const records reads as a view of const ones.
    template <class U>
        requires std::is_convertible_v<U (*)[], T (*)[]> && (!std::is_same_v<U, T>)
    constexpr strided_span(const strided_span<U>& other) noexcept
        : first_(other.first_), extent_(other.extent_), stride_(other.stride_) {}

    constexpr std::size_t size() const noexcept { return extent_; }
    constexpr T& operator[](std::size_t position) const noexcept {
        assert(position < extent_);
        return first_[static_cast<std::ptrdiff_t>(position) * stride_];
    }

private:
    template <class>
    friend class strided_span;
    T* first_ = nullptr;
    std::size_t extent_ = 0;
    std::ptrdiff_t stride_ = 1;
};

// Two-index view, row-major by default: element (r, c) lies at
// first[r * row_stride + c * column_stride]. Rows count combinations.
template <class T>
class record_matrix_view {
public:
    constexpr record_matrix_view() noexcept = default;
    constexpr record_matrix_view(T* first, std::size_t rows, std::size_t columns) noexcept
        : record_matrix_view(first, rows, columns, static_cast<std::ptrdiff_t>(columns), 1) {}
    constexpr record_matrix_view(T* first, std::size_t rows, std::size_t columns, std::ptrdiff_t row_stride,
                          std::ptrdiff_t column_stride) noexcept
        : first_(first), rows_(rows), columns_(columns), row_stride_(row_stride), column_stride_(column_stride) {}
    // A view of non-const records reads as a view of const ones.
    template <class U>
        requires std::is_convertible_v<U (*)[], T (*)[]> && (!std::is_same_v<U, T>)
    constexpr record_matrix_view(const record_matrix_view<U>& other) noexcept
        : first_(other.first_), rows_(other.rows_), columns_(other.columns_),
          row_stride_(other.row_stride_), column_stride_(other.column_stride_) {}

    constexpr std::size_t rows() const noexcept { return rows_; }
    constexpr std::size_t columns() const noexcept { return columns_; }
    constexpr T& operator()(std::size_t row, std::size_t column) const noexcept {
        assert(row < rows_ && column < columns_);
        return first_[static_cast<std::ptrdiff_t>(row) * row_stride_ +
                      static_cast<std::ptrdiff_t>(column) * column_stride_];
    }

private:
    template <class>
    friend class record_matrix_view;
    T* first_ = nullptr;
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::ptrdiff_t row_stride_ = 0;
    std::ptrdiff_t column_stride_ = 1;
};

// A container's component with one index, numbered from 1.
template <class T>
class one_based_array {
public:
    one_based_array() = default;
    explicit one_based_array(std::vector<T> elements) : elements_(std::move(elements)) {}

    std::size_t size() const noexcept { return elements_.size(); }
    const T& operator()(std::size_t i) const noexcept {
        assert(i >= 1 && i <= elements_.size());
        return elements_[i - 1];
    }
    const T* data() const noexcept { return elements_.data(); }
    // N records for the caller to rewrite wholly, from the first on. Records
    // already held are kept with their storage: a component refilled at every
    // trial allocates nothing once it has reached its size.
    std::span<T> overwrite(std::size_t n) {
        elements_.resize(n);
        return elements_;
    }

private:
    std::vector<T> elements_;
};

// A container's component with two indices, both numbered from 1. The extents
// are kept as given, also when one of them is 0.
template <class T>
class one_based_matrix {
public:
    one_based_matrix() = default;
    // `elements` holds rows x columns records, row after row.
    one_based_matrix(std::size_t rows, std::size_t columns, std::vector<T> elements)
        : rows_(rows), columns_(columns), elements_(std::move(elements)) {
        assert(elements_.size() == rows_ * columns_);
    }

    std::size_t rows() const noexcept { return rows_; }
    std::size_t columns() const noexcept { return columns_; }
    const T& operator()(std::size_t i, std::size_t j) const noexcept {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= columns_);
        return elements_[(i - 1) * columns_ + (j - 1)];
    }
    const T* data() const noexcept { return elements_.data(); }
    std::size_t area() const noexcept { return elements_.size(); }
    // ROWS x COLUMNS records, row after row, for the caller to rewrite wholly;
    // as for one_based_array, the records already held keep their storage.
    std::span<T> overwrite(std::size_t rows, std::size_t columns, std::size_t area) {
        elements_.resize(area);
        rows_ = rows;
        columns_ = columns;
        return elements_;
    }

private:
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<T> elements_;
};

}  // namespace kob
