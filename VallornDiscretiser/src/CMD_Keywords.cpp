/*	The table of the discretiser's options and flags. */
#include "CMD_Keywords.h"

#include <cstring>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>

namespace CMD {

namespace {

struct Entry {
	const char * keyword;
	const char * unit;				// short flag character, blank for none
	const char * descriptionValue;
	const char * defaultValue;
	const char * description;
};

const Entry OPTIONS[Keywords::NUM_O] = {
	{"verbosity-level", " ", "", "",
	 "Defines verbosity level of progress/debug messages (1 is the default)."},
	{"mode", "m", "auto|equi|vari", "auto",
	 "Selects the mode of discretisation. Options are auto, equi and vari. If equidistant discretisation is selected, "
	 "options x,y,z,X,Y,Z are not used. -nXYZ, -nXYZEach or -dXYZ can be used to specify number of elements in either "
	 "direction, or step sizes (only one of the three can be used)."},
	{"direction", "d", "X|Y|Z|XY|YZ|XZ|XYZ", "XYZ",
	 "Set directions which should be variable discretise. Default value is XYZ."},
	{"level-of-detail", "l", "1.25", "1.25",
	 "Set stretch factor in auto discretise. Defaults value is 1.25 for all directions."},
	{"selection", "c", "[(0,0,0);(1,1,1)]", "",
	 "Select an element which should be discretised."},
	{"stretchX", "F", "double", "1.25",
	 "Set the stretch x value for discretise in x direction. Default value is 1.25."},
	{"stretchY", "G", "double", "1.25",
	 "Set the stretch y value for discretise in y direction. Default value is 1.25."},
	{"stretchZ", "H", "double", "1.25",
	 "Set the stretch z value for discretise in z direction. Default value is 1.25."},
	{"minimumX", "x", "double", "0.001",
	 "Set the minimum x value for discretise in meters. Default value is 0.01."},
	{"minimumY", "y", "double", "0.001",
	 "Set the minimum y value for discretise in meters. Default value is 0.01."},
	{"minimumZ", "z", "double", "0.001",
	 "Set the minimum z value for discretise in meters. Default value is 0.01."},
	{"maximumX", "X", "double", "0.01",
	 "Set the maximum x value for discretise in meters. Without it the project's MaxElementWidth applies, "
	 "or else 0.01."},
	{"maximumY", "Y", "double", "0.01",
	 "Set the maximum y value for discretise in meters. Without it the project's MaxElementWidth applies, "
	 "or else 0.01."},
	{"maximumZ", "Z", "double", "0.01",
	 "Set the maximum z value for discretise in meters. Without it the project's MaxElementWidth applies, "
	 "or else 0.01."},
	{"nXYZ", "n", "(uint,uint,uint)", "(10,10,10)",
	 "Set the number of elements which should be introduced in x,y,z direction, element width is calculated. "
	 "This value is used for over all elements in range. Please use input pattern: \"(nx,ny,nz)\"."},
	{"nXYZEach", "b", "(uint,uint,uint)", "(10,10,10)",
	 "Set the number of elements which should be introduced in x,y,z direction for each element in range, element "
	 "width is calculated. Use input pattern: \"(nx,ny,nz)\"."},
	{"dXYZ", "t", "(double,double,double)", "(0.1,0.1,0.1)",
	 "Set elements width which should be introduced in x,y,z direction in meters. The layers are split into "
	 "equi-distant elements of approximately the requested size (e.g. a layer with d=0.2 m discretized in 0.03 m "
	 "steps, will give 7 elements with 0.028571 m each). Use input pattern: \"(dx,dy,dz)\""},
	{"output-file", "o", "", "",
	 "Set the output file. If ommited original file will be overwritten."}
};

const Entry FLAGS[Keywords::NUM_F] = {
	{"allBoundaries", "a", "true|false", "false",
	 "If this flag is set, grid is also clustered near adiabatic boundarys (where no interfaces are assigned). "
	 "Defaults to false."},
	{"left", "1", "true|false", "false", "Do disc from the left."},
	{"right", "2", "true|false", "false", "Do disc from the right."},
	{"top", "3", "true|false", "false", "Do disc from the top."},
	{"bottom", "4", "true|false", "false", "Do disc from the bottom."},
	{"front", "5", "true|false", "false", "Do disc from the front."},
	{"back", "6", "true|false", "false", "Do disc from the back."},
	{"close-on-exit", "q", "true|false", "false", "Close console window after finished or failed discretisation."},
	{"splitAir", "s", "true|false", "false",
	 "Discretise layers of AIR materials as well. Without it a column, row or stack plane whose material cells "
	 "are all of a material flagged AIR (a well-mixed air volume) stays one element."}
};

/*! The entry of a category and index, nullptr when there is none. */
const Entry * entry(const char * category, int index) {
	if (category == nullptr || index < 0)
		return nullptr;
	if (std::strcmp(category, "Keywords::options_t") == 0 && index < Keywords::NUM_O)
		return &OPTIONS[index];
	if (std::strcmp(category, "Keywords::flags_t") == 0 && index < Keywords::NUM_F)
		return &FLAGS[index];
	return nullptr;
}

const Entry & checkedEntry(const char * category, int index, const char * msg, const char * funcId) {
	const Entry * e = entry(category, index);
	if (e == nullptr)
		throw KOR::Exception(KOR::FormatText(msg).arg(category == nullptr ? "" : category).arg(index), funcId);
	return *e;
}

} // namespace


std::string KeywordList::Keyword(const char * category, int index) {
	return checkedEntry(category, index, "Cannot determine keyword for enumeration type '%1' and index '%2'.",
						"[KeywordList::Keyword]").keyword;
}

std::string KeywordList::Description(const char * category, int index) {
	return checkedEntry(category, index, "Cannot determine description for enumeration type '%1' and index '%2'.",
						"[KeywordList::Description]").description;
}

std::string KeywordList::Unit(const char * category, int index) {
	return checkedEntry(category, index, "Cannot determine default unit for enumeration type '%1' and index '%2'.",
						"[KeywordList::Unit]").unit;
}

std::string KeywordList::DescriptionValue(const char * category, int index) {
	return checkedEntry(category, index, "Cannot determine value description for enumeration type '%1' and index '%2'.",
						"[KeywordList::DescriptionValue]").descriptionValue;
}

std::string KeywordList::DefaultValue(const char * category, int index) {
	return checkedEntry(category, index, "Cannot determine default value for enumeration type '%1' and index '%2'.",
						"[KeywordList::DefaultValue]").defaultValue;
}

} // namespace CMD
