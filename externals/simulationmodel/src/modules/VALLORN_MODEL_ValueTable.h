/*	Rows of values in one contiguous array.

	The model keeps per element and per side a short row of values (states,
	fluxes, sources). All rows of one table lie in a single array, so that the
	loops over elements and sides read them one after the other instead of
	following a pointer into a separate block for every row. A row is reached as
	table[row][slot]; table[row] is a light view (pointer and length) that stays
	valid as long as the table keeps its shape.

	The rows may differ in length, and they may lie in the array in another
	order than their numbers (the order of the loop that reads them).
*/
#ifndef VALLORN_MODEL_ValueTableH
#define VALLORN_MODEL_ValueTableH

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace VALLORN_MODEL {

/*! View of one row of a ValueTable; T is double or const double. */
template <typename T>
class ValueRowView {
public:
	typedef T *			iterator;
	typedef T *			const_iterator;
	typedef double		value_type;

	ValueRowView(T * data, std::size_t size) : m_data(data), m_size(size) {}
	/*! A view of a writable row reads as a read-only one. */
	template <typename U>
	ValueRowView(const ValueRowView<U> & other) : m_data(other.data()), m_size(other.size()) {}

	T & operator[](std::size_t i) const { return m_data[i]; }
	std::size_t size() const { return m_size; }
	bool empty() const { return m_size == 0; }
	T * data() const { return m_data; }
	T * begin() const { return m_data; }
	T * end() const { return m_data + m_size; }

	/*! Sets every value of the row to v; n must be the row's length (rows keep their length). */
	void assign(std::size_t n, double v) const { std::fill(m_data, m_data + std::min(n, m_size), v); }

	/*! The values as a vector. */
	std::vector<double> toVector() const { return std::vector<double>(m_data, m_data + m_size); }

	friend bool operator==(const ValueRowView & a, const std::vector<double> & b) {
		return a.m_size == b.size() && std::equal(a.m_data, a.m_data + a.m_size, b.begin());
	}
	friend bool operator==(const std::vector<double> & b, const ValueRowView & a) { return a == b; }

private:
	T *				m_data;
	std::size_t		m_size;
};

typedef ValueRowView<double>		ValueRow;
typedef ValueRowView<const double>	ConstValueRow;


/*! Table of rows of doubles in one array (see file comment). Copyable. */
class ValueTable {
public:
	ValueTable() {}
	/*! Rows with the given values, laid out in row order (tests). */
	ValueTable(std::initializer_list<std::initializer_list<double> > rows) { *this = rows; }

	ValueTable & operator=(std::initializer_list<std::initializer_list<double> > rows) {
		m_values.clear();
		m_rows.clear();
		for (const std::initializer_list<double> & r : rows) {
			m_rows.push_back(Span{ m_values.size(), r.size() });
			m_values.insert(m_values.end(), r.begin(), r.end());
		}
		return *this;
	}

	/*! Number of rows. */
	std::size_t size() const { return m_rows.size(); }
	bool empty() const { return m_rows.empty(); }

	ValueRow operator[](std::size_t row) {
		const Span & s = m_rows[row];
		return ValueRow(m_values.data() + s.start, s.length);
	}
	ConstValueRow operator[](std::size_t row) const {
		const Span & s = m_rows[row];
		return ConstValueRow(m_values.data() + s.start, s.length);
	}

	/*! rows rows, each a copy of the given values, laid out in row order. */
	void assign(std::size_t rows, const std::vector<double> & values) {
		const std::size_t n = values.size();
		m_values.resize(rows*n);
		m_rows.resize(rows);
		for (std::size_t r = 0; r < rows; ++r) {
			std::copy(values.begin(), values.end(), m_values.begin() + r*n);
			m_rows[r] = Span{ r*n, n };
		}
	}

	/*! Rows of the given lengths, all values 0, laid out in the array in the given order of row
		numbers (a permutation of 0 .. lengths.size() - 1).
	*/
	void assign(const std::vector<std::size_t> & lengths, const std::vector<unsigned int> & layoutOrder) {
		m_rows.assign(lengths.size(), Span{ 0, 0 });
		std::size_t pos = 0;
		for (unsigned int r : layoutOrder) {
			m_rows[r] = Span{ pos, lengths[r] };
			pos += lengths[r];
		}
		m_values.assign(pos, 0.0);
	}

	/*! The values of all rows; row r starts at rowOffset(r). Valid as long as the table keeps its shape. */
	double * values() { return m_values.data(); }
	const double * values() const { return m_values.data(); }
	/*! Position of the first value of a row in values(). */
	std::size_t rowOffset(std::size_t row) const { return m_rows[row].start; }

	/*! No rows. */
	void clear() {
		m_values.clear();
		m_rows.clear();
	}

	friend bool operator==(const ValueTable & a, const ValueTable & b) {
		if (a.size() != b.size())
			return false;
		for (std::size_t r = 0; r < a.size(); ++r) {
			const ConstValueRow ra = a[r];
			const ConstValueRow rb = b[r];
			if (ra.size() != rb.size() || !std::equal(ra.begin(), ra.end(), rb.begin()))
				return false;
		}
		return true;
	}

private:
	/*! Where a row's values lie in m_values. */
	struct Span {
		std::size_t		start;
		std::size_t		length;
	};

	/*! The values of all rows. */
	std::vector<double>		m_values;
	/*! Every row's place in m_values, by row number. */
	std::vector<Span>		m_rows;
};

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ValueTableH
