// Dense matrices (stored column by column) and vectors, viewed with their own
// index bases.
//
// The numeric components and the section library number rows and columns from
// 0 or from 1 depending on the array (coefficients from 0, intervals from 1 ...).
// A view states its two bases once, at construction, so that a routine reads
// the indices exactly as its formulas write them. Every access is checked
// against the extents: an index outside them is a programming error and stops
// the program with a message, never a read or write outside the storage.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace kob {

namespace detail {
[[noreturn]] inline void matrix_index_error(int i, int j, int rows, int cols, int row_base, int col_base) {
    std::fprintf(stderr, "matrix index (%d, %d) outside rows %d..%d, columns %d..%d\n", i, j, row_base,
                 row_base + rows - 1, col_base, col_base + cols - 1);
    std::abort();
}
[[noreturn]] inline void vector_index_error(int i, int size, int base) {
    std::fprintf(stderr, "vector index %d outside %d..%d\n", i, base, base + size - 1);
    std::abort();
}
}  // namespace detail

template <class T>
class matrix_view {
public:
    matrix_view() = default;
    // `data` holds rows * cols elements, column after column; a size that does
    // not match makes an empty view (0 x 0), which every extent check refuses.
    matrix_view(std::span<T> data, int rows, int cols, int row_base = 1, int col_base = 1)
        : row_base_(row_base), col_base_(col_base) {
        if (rows >= 0 && cols >= 0 && data.size() == static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)) {
            data_ = data;
            rows_ = rows;
            cols_ = cols;
        }
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int row_base() const { return row_base_; }
    int col_base() const { return col_base_; }
    // Indices of the last row and column (base - 1 when there is none).
    int row_last() const { return row_base_ + rows_ - 1; }
    int col_last() const { return col_base_ + cols_ - 1; }
    bool has_shape(int rows, int cols) const { return rows_ == rows && cols_ == cols; }

    T& operator()(int i, int j) const {
        const int r = i - row_base_;
        const int c = j - col_base_;
        if (r < 0 || r >= rows_ || c < 0 || c >= cols_)
            detail::matrix_index_error(i, j, rows_, cols_, row_base_, col_base_);
        return data_[static_cast<std::size_t>(c) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(r)];
    }

    // Column j as a contiguous span (index 0 is the row of base index).
    std::span<T> column(int j) const {
        const int c = j - col_base_;
        if (c < 0 || c >= cols_) detail::matrix_index_error(row_base_, j, rows_, cols_, row_base_, col_base_);
        return data_.subspan(static_cast<std::size_t>(c) * static_cast<std::size_t>(rows_),
                             static_cast<std::size_t>(rows_));
    }

    std::span<T> data() const { return data_; }
    void fill(const T& value) const {
        for (auto& x : data_) x = value;
    }

private:
    std::span<T> data_{};
    int rows_ = 0;
    int cols_ = 0;
    int row_base_ = 1;
    int col_base_ = 1;
};

// A vector viewed with its own index base, every access checked.
template <class T>
class vector_view {
public:
    vector_view() = default;
    explicit vector_view(std::span<T> data, int base = 1) : data_(data), base_(base) {}

    int size() const { return static_cast<int>(data_.size()); }
    int base() const { return base_; }
    int last() const { return base_ + size() - 1; }

    T& operator()(int i) const {
        const int r = i - base_;
        if (r < 0 || r >= size()) detail::vector_index_error(i, size(), base_);
        return data_[static_cast<std::size_t>(r)];
    }
    std::span<T> data() const { return data_; }
    void fill(const T& value) const {
        for (auto& x : data_) x = value;
    }

private:
    std::span<T> data_{};
    int base_ = 1;
};

// Storage of a vector that a routine owns for one call, with the view on it;
// may throw std::bad_alloc like dense_matrix.
template <class T>
class dense_vector {
public:
    explicit dense_vector(int size, int base = 1)
        : storage_(static_cast<std::size_t>(size < 0 ? 0 : size)), view_(std::span<T>(storage_), base) {}
    dense_vector(const dense_vector&) = delete;
    dense_vector& operator=(const dense_vector&) = delete;

    T& operator()(int i) { return view_(i); }
    const T& operator()(int i) const { return view_(i); }
    const vector_view<T>& view() const { return view_; }

private:
    std::vector<T> storage_;
    vector_view<T> view_;
};

// Storage of a matrix that a routine owns for one call, with the view on it.
// Its construction may throw std::bad_alloc: the owner turns that into its
// own allocation code at the module edge.
template <class T>
class dense_matrix {
public:
    dense_matrix(int rows, int cols, int row_base = 1, int col_base = 1)
        : storage_(static_cast<std::size_t>(rows < 0 ? 0 : rows) * static_cast<std::size_t>(cols < 0 ? 0 : cols)),
          view_(std::span<T>(storage_), rows < 0 ? 0 : rows, cols < 0 ? 0 : cols, row_base, col_base) {}
    dense_matrix(const dense_matrix&) = delete;
    dense_matrix& operator=(const dense_matrix&) = delete;

    T& operator()(int i, int j) { return view_(i, j); }
    const T& operator()(int i, int j) const { return view_(i, j); }
    const matrix_view<T>& view() const { return view_; }

private:
    std::vector<T> storage_;
    matrix_view<T> view_;
};

}  // namespace kob
