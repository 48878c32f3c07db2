/*	Abstract base of the sparse matrices. */
#include "KORMK_SparseMatrix.h"

namespace KORMK {

SparseMatrix::~SparseMatrix() {
}

} // namespace KORMK
