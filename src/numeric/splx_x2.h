// Linear programmes with inequality rows only, by a simplex walk over vertices.
//
// Minimise C.X subject to AA X <= BB, X free in sign, M rows for N variables
// (M >= N). Rows are first normalised to unit length, so that every tolerance
// is a distance in the space of the variables. The solver chooses a first
// basis of N rows (preferring the rows flagged 1 in I_LIGNE), moves to a basis
// whose multipliers are all non-negative, then brings in the most violated row
// until no row is violated by more than 1.100000023841858e-8. The flags it
// returns mark the final basis and may be handed to the next call as its
// preferences (warm start). Work storage holds the programme's non-zero
// entries only; it lives for one call, or in a `splx_memoire` that the
// caller hands to a sequence of calls.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "matrix_view.h"

namespace kob {

// Codes of SPLX_SOLVE; SPLX_ERR_MESSAGE gives their texts.
inline constexpr int splx_err_dimensions = 3110010;
inline constexpr int splx_err_allocation = 3110020;
inline constexpr int splx_err_rank = 3110030;
inline constexpr int splx_err_empty = 3110040;
inline constexpr int splx_err_unbounded = 3110050;
inline constexpr int splx_err_loop = 3110060;

// Rows of a programme stored sparsely, numbered from 0: row i holds the
// entries start[i] to start[i + 1] - 1, each a column (from 0, increasing
// along the row) and its coefficient; an entry may be 0. `cols` is the
// number of columns; rows past the bounds are ignored.
struct sparse_rows {
    int cols = 0;
    std::span<const int> start;
    std::span<const int> column;
    std::span<const double> value;
    int rows() const { return start.empty() ? 0 : static_cast<int>(start.size()) - 1; }
};

// AA: at least M rows and exactly N columns, any index bases (rows past M are
// ignored); M = size of BB, N = size of C; X and I_LIGNE have N and M entries.
// On code 0, X is the minimising vertex, `optimum` its C.X (both computed
// from the final basis) and I_LIGNE marks the N rows of the final basis with 1, the others
// with 0. On failure X and `optimum` are 0, except on an allocation failure,
// which leaves them unchanged. The caller's AA, BB and C are never written.
void SPLX_SOLVE(const matrix_view<const double>& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE);

// The same programme given by its sparse rows: the same results. Entries
// out of order or outside the columns are a size error (3110010).
void SPLX_SOLVE(const sparse_rows& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE);

// Work storage kept from one solve to the next, for a caller that solves many
// programmes in a row (the steps of a design): its arrays are obtained once,
// at the size of the largest programme, instead of at every call. Nothing
// else carries over: every call's results are those of a call without it.
class splx_memoire {
public:
    splx_memoire();
    ~splx_memoire();
    splx_memoire(splx_memoire&&) noexcept;
    splx_memoire& operator=(splx_memoire&&) noexcept;
    // The storage itself, known to the solver alone.
    struct etat;
    etat& acces();

private:
    std::unique_ptr<etat> etat_;
};

// As above, with the work storage of `memoire`.
void SPLX_SOLVE(const sparse_rows& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE, splx_memoire& memoire);

// The text of a code followed by " (SPLX_)", blank-padded to 80 characters;
// 80 blanks for a code that is not the solver's.
std::string SPLX_ERR_MESSAGE(int code);

}  // namespace kob
