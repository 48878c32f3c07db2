/*	Base of the sparse Jacobians (interface only). */
#include "TIVANO_JacobianSparse.h"
