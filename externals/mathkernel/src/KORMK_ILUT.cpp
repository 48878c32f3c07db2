/*	ILUT: dual-threshold incomplete LU factorisation. */
#include "KORMK_ILUT.h"

#include <cmath>
#include <ostream>
#include <utility>

#include "KORMK_SparseMatrixCSR.h"

namespace KORMK {

static const char * const MSG_ILLEGAL_LFIL	= "ilut: Illegal value for lfil.\n";
static const char * const MSG_ZERO_ROW		= "ilut: zero row encountered.\n";
static const char * const MSG_ZERO_DIAGONAL	= "zero diagonal encountered.\n";


void SparseRows::setView(SparseMatrixCSR & A) {
	n = A.dimension();
	nnzrow.resize(n);
	ja.resize(n);
	ma.resize(n);
	// The view only reads the column indices; the cast does not lead to writes.
	unsigned int * cols = const_cast<unsigned int*>(A.ja().data());
	double * vals = A.data();
	const std::vector<unsigned int> & ia = A.ia();
	for (unsigned int i = 0; i < n; ++i) {
		nnzrow[i] = ia[i+1] - ia[i];
		ja[i] = cols + ia[i];
		ma[i] = vals + ia[i];
	}
}


ILUFactors::~ILUFactors() {
	freeILUFactors(*this);
}


namespace {

/*! Empties the row tables of a factor and releases their memory. */
void releaseRows(SparseRows & rows) {
	rows.n = 0;
	std::vector<unsigned int>().swap(rows.nnzrow);
	std::vector<unsigned int*>().swap(rows.ja);
	std::vector<double*>().swap(rows.ma);
}

/*! Appends the len selected entries (slots listed in sel) of the work row to the
	storage of a factor.
*/
void storeRow(std::vector<unsigned int> & columns, std::vector<double> & values, unsigned int len,
			  const int * sel, const unsigned int * jbuf, const double * w)
{
	for (unsigned int k = 0; k < len; ++k) {
		const int slot = sel[k];
		columns.push_back(jbuf[slot]);
		values.push_back(w[slot]);
	}
}

/*! Row tables of a factor for its rows [0, rowsDone) in the storage (start of each row
	in start); later rows have no entries.
*/
void pointRows(SparseRows & rows, unsigned int rowsDone, std::vector<unsigned int> & columns,
			   std::vector<double> & values, const std::vector<std::size_t> & start)
{
	for (unsigned int i = 0; i < rows.n; ++i) {
		const unsigned int len = i < rowsDone ? static_cast<unsigned int>(start[i + 1] - start[i]) : 0;
		rows.nnzrow[i] = len;
		rows.ja[i] = len != 0 ? columns.data() + start[i] : nullptr;
		rows.ma[i] = len != 0 ? values.data() + start[i] : nullptr;
	}
}

} // namespace


void freeILUFactors(ILUFactors & factors) {
	if (factors.empty())
		return;
	releaseRows(factors.L);
	releaseRows(factors.U);
	std::vector<double>().swap(factors.D);
	std::vector<int>().swap(factors.work);
	std::vector<unsigned int>().swap(factors.workColumns);
	std::vector<double>().swap(factors.workValues);
	std::vector<double>().swap(factors.workMagnitudes);
	std::vector<unsigned int>().swap(factors.lowerColumns);
	std::vector<double>().swap(factors.lowerValues);
	std::vector<std::size_t>().swap(factors.lowerStart);
	std::vector<unsigned int>().swap(factors.upperColumns);
	std::vector<double>().swap(factors.upperValues);
	std::vector<std::size_t>().swap(factors.upperStart);
	factors.n = 0;
}


void quickSplit(double * a, int * ind, unsigned int len, unsigned int ncut) {
	int first = 0;
	int last = static_cast<int>(len) - 1;
	const int target = static_cast<int>(ncut) - 1;
	if (target < first || target > last)
		return;
	for (;;) {
		int mid = first;
		const double key = std::fabs(a[mid]);
		for (int j = first + 1; j <= last; ++j) {
			if (std::fabs(a[j]) > key) {
				++mid;
				std::swap(a[mid], a[j]);
				std::swap(ind[mid], ind[j]);
			}
		}
		std::swap(a[mid], a[first]);
		std::swap(ind[mid], ind[first]);
		if (mid == target)
			return;
		if (mid > target)
			last = mid - 1;
		else
			first = mid + 1;
	}
}


int ilut(const SparseRows & A, ILUFactors & factors, int lfil, double tol, std::ostream & out) {
	if (lfil < 0) {
		out << MSG_ILLEGAL_LFIL;
		return -1;
	}
	const unsigned int n = A.n;
	// the storage of the previous factors is reused; assign() and clear() keep the capacity
	factors.n = n;
	factors.D.assign(n, 0.0);
	factors.L.n = n;
	factors.L.nnzrow.assign(n, 0);
	factors.L.ja.assign(n, nullptr);
	factors.L.ma.assign(n, nullptr);
	factors.U.n = n;
	factors.U.nnzrow.assign(n, 0);
	factors.U.ja.assign(n, nullptr);
	factors.U.ma.assign(n, nullptr);
	factors.lowerColumns.clear();
	factors.lowerValues.clear();
	factors.lowerStart.assign(n + 1, 0);
	factors.upperColumns.clear();
	factors.upperValues.clear();
	factors.upperStart.assign(n + 1, 0);

	// work arrays: position map, column buffer, value buffer, magnitudes
	factors.work.assign(n, -1);
	std::vector<int> & iw = factors.work;
	factors.workColumns.resize(n);
	factors.workValues.resize(n);
	factors.workMagnitudes.resize(n);
	std::vector<unsigned int> & jbuf = factors.workColumns;
	std::vector<double> & w = factors.workValues;
	std::vector<double> & wn = factors.workMagnitudes;
	// the row tables point into the storage once it has stopped growing: at the end, or at a failure
	auto pointAllRows = [&](unsigned int rowsDone) {
		pointRows(factors.L, rowsDone, factors.lowerColumns, factors.lowerValues, factors.lowerStart);
		pointRows(factors.U, rowsDone, factors.upperColumns, factors.upperValues, factors.upperStart);
	};
	const unsigned int maxKeep = static_cast<unsigned int>(lfil);

	for (unsigned int i = 0; i < n; ++i) {
		const unsigned int count = A.nnzrow[i];
		const unsigned int * cols = A.ja[i];
		const double * vals = A.ma[i];

		// 1. row norm and drop threshold
		double tnorm = 0.0;
		for (unsigned int p = 0; p < count; ++p)
			tnorm += std::fabs(vals[p]);
		if (tnorm == 0.0) {
			out << MSG_ZERO_ROW;
			pointAllRows(i);
			return -2;
		}
		tnorm = tnorm/count*tol;

		// 2. unpack: L part in slots 0 ..., diagonal in slot i, U part in slots i+1 ...
		unsigned int lenl = 0;
		unsigned int lenu = 0;
		// a new entry of column col in the L part (col < i) or the U part (col > i)
		auto addLower = [&](unsigned int col, double value) {
			jbuf[lenl] = col;
			w[lenl] = value;
			iw[col] = static_cast<int>(lenl);
			++lenl;
		};
		auto addUpper = [&](unsigned int col, double value) {
			const unsigned int jpos = i + 1 + lenu;
			jbuf[jpos] = col;
			w[jpos] = value;
			iw[col] = static_cast<int>(jpos);
			++lenu;
		};
		jbuf[i] = i;
		w[i] = 0.0;
		iw[i] = static_cast<int>(i);
		for (unsigned int p = 0; p < count; ++p) {
			const unsigned int col = cols[p];
			const double t = vals[p];
			if (col < i)
				addLower(col, t);
			else if (col == i)
				w[i] = t;
			else
				addUpper(col, t);
		}

		// 3. elimination with the rows of U, lowest column first
		for (unsigned int jj = 0; jj < lenl; ++jj) {
			unsigned int jmin = jj;
			for (unsigned int j = jj + 1; j < lenl; ++j)
				if (jbuf[j] < jbuf[jmin])
					jmin = j;
			if (jmin != jj) {
				std::swap(jbuf[jj], jbuf[jmin]);
				std::swap(w[jj], w[jmin]);
				iw[jbuf[jmin]] = static_cast<int>(jmin);
				iw[jbuf[jj]] = static_cast<int>(jj);
			}
			const unsigned int k = jbuf[jj];
			const double m = w[jj]*factors.D[k];
			w[jj] = m;
			iw[k] = -1;
			const std::size_t ubegin = factors.upperStart[k];
			const unsigned int ucount = static_cast<unsigned int>(factors.upperStart[k + 1] - ubegin);
			const unsigned int * ucols = factors.upperColumns.data() + ubegin;
			const double * uvals = factors.upperValues.data() + ubegin;
			for (unsigned int p = 0; p < ucount; ++p) {
				const unsigned int c = ucols[p];
				const double f = -m*uvals[p];
				const int jpos = iw[c];
				if (jpos != -1) {
					w[jpos] += f;
					continue;
				}
				if (std::fabs(f) < tnorm)
					continue; // small fill-in is dropped
				if (c < i)
					addLower(c, f);
				else
					addUpper(c, f);
			}
		}

		// 4. reset the position map of the diagonal and the U part
		iw[i] = -1;
		for (unsigned int j = 0; j < lenu; ++j)
			iw[jbuf[i + 1 + j]] = -1;

		// 5. diagonal
		if (w[i] == 0.0) {
			out << MSG_ZERO_DIAGONAL;
			pointAllRows(i);
			return -2;
		}
		factors.D[i] = 1.0/w[i];

		// 6. keep the lfil largest entries of the L and of the U row
		unsigned int len = lenl < maxKeep ? lenl : maxKeep;
		for (unsigned int j = 0; j < lenl; ++j) {
			wn[j] = std::fabs(w[j]);
			iw[j] = static_cast<int>(j);
		}
		quickSplit(wn.data(), iw.data(), lenl, len);
		storeRow(factors.lowerColumns, factors.lowerValues, len, iw.data(), jbuf.data(), w.data());
		factors.lowerStart[i + 1] = factors.lowerColumns.size();
		for (unsigned int j = 0; j < lenl; ++j)
			iw[j] = -1;

		len = lenu < maxKeep ? lenu : maxKeep;
		for (unsigned int j = 0; j < lenu; ++j) {
			wn[j] = std::fabs(w[i + 1 + j]);
			iw[j] = static_cast<int>(i + 1 + j);
		}
		quickSplit(wn.data(), iw.data(), lenu, len);
		storeRow(factors.upperColumns, factors.upperValues, len, iw.data(), jbuf.data(), w.data());
		factors.upperStart[i + 1] = factors.upperColumns.size();
		for (unsigned int j = 0; j < lenu; ++j)
			iw[j] = -1;
	}
	pointAllRows(n);
	return 0;
}


void iluSolve(const double * b, double * x, const ILUFactors & factors) {
	const unsigned int n = factors.n;
	// forward with the unit lower factor
	for (unsigned int i = 0; i < n; ++i) {
		double s = b[i];
		const unsigned int count = factors.L.nnzrow[i];
		const unsigned int * cols = factors.L.ja[i];
		const double * vals = factors.L.ma[i];
		for (unsigned int p = 0; p < count; ++p)
			s -= vals[p]*x[cols[p]];
		x[i] = s;
	}
	// backward with the upper factor and the inverse diagonal
	for (unsigned int i = n; i-- > 0; ) {
		double s = x[i];
		const unsigned int count = factors.U.nnzrow[i];
		const unsigned int * cols = factors.U.ja[i];
		const double * vals = factors.U.ma[i];
		for (unsigned int p = 0; p < count; ++p)
			s -= vals[p]*x[cols[p]];
		x[i] = s*factors.D[i];
	}
}

} // namespace KORMK
