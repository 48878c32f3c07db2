/*	VallornKeywordTable: writes the keyword table of the project file (docs/keywords.md) from
	the project data model's keyword list, so that the documentation lists exactly the
	keywords, meanings and units the readers accept.

	VallornKeywordTable <output file>     (without argument: to standard output)

	Exit code 0 after success, 1 when the file cannot be written.
*/
#include <fstream>
#include <iostream>
#include <string>

#include <VALLORN_KeywordList.h>

namespace {

const char * const PAGE_HEADER =
	"# Keywords of the project file\n"
	"\n"
	"<!-- Written by the program VallornKeywordTable from the keyword list of the project data model;\n"
	"     do not edit, the test docs_keyword_table fails when this page and the keyword list differ. -->\n"
	"\n"
	"Every name the project file uses for a kind, a type, a parameter, a flag or an output is a\n"
	"keyword of one category below. A category is named after the part of the project it belongs\n"
	"to (`BoundaryCond` is a `<BoundaryCondition>` element, `ClimateCond` a `<ClimateCondition>`,\n"
	"`Init` the `<Init>` section, and so on) and the kind of names it holds:\n"
	"\n"
	"| category ends in | the keywords are |\n"
	"|---|---|\n"
	"| `para_t` | `name` attributes of `<KOR:Parameter>` elements (value with unit) |\n"
	"| `intpara_t` | names of elements that hold a whole number |\n"
	"| `flag_t` | `name` attributes of `<KOR:Flag>` elements (`true` or `false`) |\n"
	"| `kind_t`, `type_t`, `condition_t`, ... | values of the `type` or `kind` attribute, or the text of the element of that name |\n"
	"\n"
	"The unit column gives the unit a value is converted to when it is read; a value may be\n"
	"written in any unit of the same dimension (`C` for `K`, `kJ/kgK` for `J/kgK`).\n"
	"A unit of another dimension is refused with an error that names both units.\n"
	"The differences and shifts of a temperature (`Amplitude1`, `Amplitude2` and `ShiftValue` of a\n"
	"temperature condition, `LimitDeltaT`) are given in `K`: in `C` they are refused, since `C`\n"
	"converts with the 273.15 K of its zero point.\n";

/*! The text with '|' escaped, fit for a cell of a Markdown table. */
std::string cell(const char * text) {
	std::string out;
	for (const char * c = text; c != nullptr && *c != '\0'; ++c) {
		if (*c == '|')
			out += "\\|";
		else if (*c == '\n')
			out += ' ';
		else
			out += *c;
	}
	return out;
}

/*! Writes the whole page. */
void writeTable(std::ostream & out) {
	out << PAGE_HEADER;
	for (int c = 0; c < VALLORN::KeywordList::CategoryCount(); ++c) {
		const char * category = VALLORN::KeywordList::CategoryName(c);
		out << "\n## `" << category << "`\n\n";
		out << "| keyword | meaning | unit |\n|---|---|---|\n";
		for (int i = 0; i <= VALLORN::KeywordList::MaxIndex(category); ++i) {
			bool descriptionIsKeyword = false;
			const char * description = VALLORN::KeywordList::Description(category, i, &descriptionIsKeyword);
			const std::string unit = cell(VALLORN::KeywordList::Unit(category, i));
			out << "| `" << cell(VALLORN::KeywordList::Keyword(category, i)) << "` | "
				<< (descriptionIsKeyword ? std::string() : cell(description)) << " | "
				<< (unit.empty() ? std::string() : "`" + unit + "`") << " |\n";
		}
	}
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc < 2) {
		writeTable(std::cout);
		return 0;
	}
	std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
	if (!out) {
		std::cerr << "Cannot write '" << argv[1] << "'." << std::endl;
		return 1;
	}
	writeTable(out);
	out.close();
	return out ? 0 : 1;
}
