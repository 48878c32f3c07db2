/*	Fuzz target: the climate data manager's readers of outside input: the format file, and
	climate text files cut by a fixed-width and a divider format (and by the format the input
	itself describes), with the container data derived from what they give.
*/
#include <cstddef>
#include <cstdint>

#include <KOR_Exception.h>
#include <KOR_Path.h>

#include <RmzClimateConverter.h>
#include <RmzFormatSpecification.h>
#include <RmzTextParser.h>

#include "VallornFuzzSupport.h"

namespace {

/*! Parses the file and derives the container data when the series allow it. */
void parseAndDerive(const RmzFormatSpecification & spec, const std::string & file) {
	try {
		const RmzParsedData parsed = RmzTextParser(spec).parse(KOR::Path(file));
		QString reason;
		if (parsed.series.size() > 1 && RmzClimateConverter::checkContainerPossible(spec, reason)) {
			RmzLocation location;
			location.city = "fuzz";
			RmzClimateConverter::containerData(parsed, location);
		}
	}
	catch (KOR::Exception &) {}
}

RmzFormatSpecification fixedSpecification(int type) {
	RmzFormatSpecification s;
	s.type = type;
	s.divider = ' ';
	s.firstDataRow = 1;
	const bool fields = type == RmzFormatSpecification::DividerFormat;
	s.addColumn(0, fields ? 1 : 4, 0, KOR::Unit(std::string("h")), "h");
	s.addColumn(fields ? 1 : 4, fields ? 1 : 6, 1, KOR::Unit(std::string("C")), "C");
	s.addColumn(fields ? 2 : 10, fields ? 1 : 5, 34, KOR::Unit(std::string("C")), "C");
	s.addColumn(fields ? 3 : 15, fields ? 1 : 5, 15, KOR::Unit(std::string("1/8")), "1/8");
	return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t * data, std::size_t size) {
	VallornFuzz::silence();
	const std::string file = VallornFuzz::writeInput(data, size, "climate.txt");
	RmzFormatSpecification described;
	if (described.load(QString::fromStdString(file)).isEmpty())
		parseAndDerive(described, file);
	parseAndDerive(fixedSpecification(RmzFormatSpecification::ColumnFormat), file);
	parseAndDerive(fixedSpecification(RmzFormatSpecification::DividerFormat), file);
	return 0;
}
