/*	Text form of user rotation matrices. */
#include "VALLORN_RotationMatrix.h"

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_StringUtils.h"

namespace VALLORN {

namespace {

const char * const MSG_TOO_MANY_VALUES = "Row #%1 of rotation matrix '%2' holds more than %3 values.";

/*! Splits at sep; empty pieces are dropped (a piece of blanks is kept). */
std::vector<std::string> splitDroppingEmpty(const std::string & text, char sep) {
	std::vector<std::string> pieces;
	std::string::size_type start = 0;
	while (start <= text.size()) {
		std::string::size_type end = text.find(sep, start);
		if (end == std::string::npos)
			end = text.size();
		if (end > start)
			pieces.push_back(text.substr(start, end - start));
		start = end + 1;
	}
	return pieces;
}

} // namespace

void RotationMatrix::resize(unsigned int n) {
	m_columns.resize(n);
	for (std::vector<double> & col : m_columns)
		col.resize(n, 0.0);
	m_cols = n;
	m_rows = n;
}


void RotationMatrix::read(const std::string & text) {
	const char * const FUNC_ID = "[RotationMatrix::read]";
	std::vector<std::string> rows = splitDroppingEmpty(text, ';');
	if (rows.empty())
		rows.push_back(std::string());
	const unsigned int n = static_cast<unsigned int>(rows.size());
	resize(n);

	std::string::size_type pos = rows.front().find('[');
	if (pos != std::string::npos)
		rows.front() = rows.front().substr(pos + 1);
	pos = rows.back().rfind(']');
	if (pos != std::string::npos)
		rows.back() = rows.back().substr(0, pos);

	for (unsigned int r = 0; r < n; ++r) {
		const std::vector<std::string> values = splitDroppingEmpty(rows[r], ',');
		if (values.size() > n)
			throw KOR::Exception(KOR::FormatText(MSG_TOO_MANY_VALUES).arg(r + 1).arg(text).arg(n), FUNC_ID);
		for (unsigned int c = 0; c < values.size(); ++c)
			// the file form puts a blank after every separator; the number conversion
			// itself accepts no leading blank, so pieces are trimmed first
			m_columns[c][r] = KOR::string2val<double>(KOR::trimmedCopy(values[c], " \t\r\n"));
	}
}

} // namespace VALLORN
