/*	Fixture files of the climate data manager's tests: small climate text files written
	by the tests into a temporary directory, and reading helpers.
*/
#ifndef ClimoraTestFilesH
#define ClimoraTestFilesH

#include <string>
#include <vector>

#include "KOR_Unit.h"

#include "RmzFormatSpecification.h"

namespace ClimoraTest {

/*! A column of a format specification, built from names. */
struct Col {
	int			kind;
	int			start;
	int			width;
	std::string	unit;
};

/*! A column format specification from columns. */
inline RmzFormatSpecification spec(const std::vector<Col> & cols, int firstDataRow = 0,
								   int type = RmzFormatSpecification::ColumnFormat, int divider = 9) {
	RmzFormatSpecification s;
	s.type = type;
	s.firstDataRow = firstDataRow;
	s.divider = divider;
	for (const Col & c : cols) {
		KOR::Unit u;
		if (c.kind == 0)
			u = KOR::Unit(std::string("h"));
		else
			u = KOR::Unit(c.unit);
		s.addColumn(c.start, c.width, c.kind, u, QString::fromStdString(c.unit));
	}
	return s;
}

/*! Lines joined with line feeds, each ended by one. */
inline std::string lines(const std::vector<std::string> & l) {
	std::string s;
	for (const std::string & x : l)
		s += x + "\n";
	return s;
}

} // namespace ClimoraTest

#endif // ClimoraTestFilesH
