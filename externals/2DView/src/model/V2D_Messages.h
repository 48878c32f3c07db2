/*	Texts of the sketch library's warnings and errors, kept together so that the tests
	match them. Placeholders %1, %2 are filled with KOR::FormatText or QString::arg.
*/
#ifndef V2D_MessagesH
#define V2D_MessagesH

namespace V2D {

/*! Condition or output assignment on a side: not drawn. %1 reference name. */
const char * const MSG_AREA_SIDE_LOCATION = "Ignoring area assignment '%1' with side-based location in 2D view.";
/*! Interface or contact assignment not on one of the four sides. %1 reference name. */
const char * const MSG_INTERFACE_WITHOUT_SIDE = "Ignoring interface assignment '%1' without side in 2D view.";
/*! Assignment whose range is unset or reaches past the grid. %1 reference name, %2 range. */
const char * const MSG_RANGE_OUTSIDE_GRID = "Ignoring assignment '%1' with range %2 outside the grid in 2D view.";
/*! Text of edgeDirectionFromLocation() for a location that is no side. */
const char * const MSG_INTERFACE_WITHOUT_DIRECTION = "Interface without direction!";
const char * const MSG_NO_EDGE_DIRECTION = "No edge direction given!";
const char * const MSG_NO_NEIGHBOUR_DIRECTION = "No edge direction given! Cannot find neighbours for items without an edge!";
const char * const MSG_NO_SOURCE_AREAS = "No source areas were added although %1 source assignments exist.";
const char * const MSG_NO_INITIAL_AREAS = "No initial-condition areas were added although %1 assignments exist.";
const char * const MSG_NO_CHAIN_SELECTION =
	"No material assignment or edge selected. Please select before creating measurement chain!";

// sketch options
const char * const MSG_OPTIONS_FORMAT = "Invalid format of xml element '%1' in section 'Sketch2DOptions'";
const char * const MSG_OPTIONS_FORMAT_STD = "%1\nInvalid format of xml element '%2' in section 'Sketch2DOptions'";
const char * const MSG_OPTIONS_VISIBILITY_FORMAT =
	"Invalid format of xml element '%1' in section 'Sketch2DOptions ObjectsVisibility'";
/*! %1 the value, %2 the group index, %3 the default used instead. */
const char * const MSG_OPTIONS_VISIBILITY_RANGE =
	"Visibility %1 of object group %2 in 'Sketch2DOptions' is not 0, 1 or 2; using %3.";

// measurement chains
const char * const MSG_CHAIN_ELEMENT_FORMAT = "Invalid format of xml element '%1' in section 'MeasurementChainInfo'";
const char * const MSG_CHAIN_ELEMENT_FORMAT_STD = "%1\nInvalid format of xml element '%2' in section 'MeasurementChainInfo'";
const char * const MSG_CHAIN_FILE_NOT_FOUND = "file not found: ";
const char * const MSG_CHAIN_FILE_CANNOT_OPEN = "cannot open file:  ";
/*! %1 line, %2 what is wrong. */
const char * const MSG_CHAIN_FILE_FORMAT = "Invalid measurement chain file, line %1: %2";
const char * const MSG_CHAIN_WITHOUT_ORIENTATION = "Measurement Chain without orientation!";
/*! %1 the range text. */
const char * const MSG_CHAIN_RANGE_TOO_SHORT = "Range '%1' holds fewer than four numbers.";
const char * const MSG_CHAIN_ASSIGNMENT_OUTSIDE = "Assignment outside of a MeasurementChain element.";
/*! %1 the last line read, %2 number of chains read. */
const char * const MSG_CHAIN_FILE_DAMAGED = "The file is damaged after line %1; %2 chains were read.";

} // namespace V2D

#endif // V2D_MessagesH
