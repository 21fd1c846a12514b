#include "matrix_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace kob {
namespace {

TEST(MatrixView, ColumnMajorWithStatedBases) {
    std::vector<double> data(6);
    const matrix_view<double> m(std::span<double>(data), 2, 3, 0, 1);  // rows 0..1, columns 1..3
    for (int j = 1; j <= 3; ++j)
        for (int i = 0; i <= 1; ++i) m(i, j) = 10 * i + j;
    EXPECT_EQ(data, (std::vector<double>{1, 11, 2, 12, 3, 13}));
    EXPECT_EQ(m.row_last(), 1);
    EXPECT_EQ(m.col_last(), 3);
    EXPECT_EQ(m.column(2)[1], 12);
    EXPECT_TRUE(m.has_shape(2, 3));
}

TEST(MatrixView, StorageOfTheWrongSizeMakesAnEmptyView) {
    std::vector<double> data(5);
    const matrix_view<double> m(std::span<double>(data), 2, 3);
    EXPECT_TRUE(m.has_shape(0, 0));
    EXPECT_EQ(m.row_last(), 0);
}

TEST(MatrixViewDeath, IndexOutsideTheExtentsStops) {
    dense_matrix<double> m(3, 3, 0, 0);
    m(2, 2) = 1.0;
    EXPECT_DEATH(m(3, 0), "outside rows 0..2");
    EXPECT_DEATH(m(0, -1), "columns 0..2");
}

}  // namespace
}  // namespace kob
