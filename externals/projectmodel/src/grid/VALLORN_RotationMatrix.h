/*	A square matrix of doubles that maps material directions onto grid directions.

	Material assignments may give, per grid element, a user rotation matrix for
	anisotropic materials. The project file writes a matrix row by row, rows separated
	by ';' and values by ',', the whole in brackets: "[a11, a12; a21, a22]".
*/
#ifndef VALLORN_RotationMatrixH
#define VALLORN_RotationMatrixH

#include <string>
#include <vector>

namespace VALLORN {

/*! Square matrix held as a list of columns (column c, row r is m_columns[c][r]).
	Created as 3 x 3 zeros. Plain value type.
*/
class RotationMatrix {
public:
	/*! A 3 x 3 matrix of zeros. */
	RotationMatrix() { resize(3); }

	/*! Resizes to n x n; new cells are 0, existing cells within the new size are kept. */
	void resize(unsigned int n);

	/*! Cell (row r, column c); both must be below the matrix size. */
	double value(unsigned int r, unsigned int c) const { return m_columns[c][r]; }

	/*! Reads the text form "[a11, a12, ...; a21, ...]".
		The text is split at ';' into rows (empty pieces dropped; at least one row); the matrix
		becomes n x n for n rows; the first row loses everything up to its first '[', the last
		row everything from its last ']'; each row is split at ',' (empty pieces dropped) and its
		values converted with KOR::string2val<double>. Rows with fewer values leave their other
		cells 0.
		Throws KOR::Exception: the conversion error "Could not convert '%1' into value.", and
		"Row #%1 of rotation matrix '%2' holds more than %3 values." ("[RotationMatrix::read]")
		when a row has more values than the matrix has rows (nothing outside the matrix is written).
	*/
	void read(const std::string & text);

	/*! The columns, each holding m_rows values. */
	std::vector<std::vector<double> >	m_columns;
	/*! Number of columns. */
	unsigned int						m_cols = 0;
	/*! Number of rows (always equal to m_cols). */
	unsigned int						m_rows = 0;
};

} // namespace VALLORN

#endif // VALLORN_RotationMatrixH
