/*	Binding of one project definition to a part of the construction grid.

	An assignment names a definition (material, interface, initial, field or contact
	condition, output) by its ID name and applies it to the cells of a range, to the
	cell faces of one side of that range, or to a coordinate point. Later assignments
	of the list are applied over earlier ones by the simulation model.
*/
#ifndef VALLORN_AssignmentH
#define VALLORN_AssignmentH

#include <map>
#include <string>

#include "VALLORN_Range.h"
#include "VALLORN_RotationMatrix.h"

class TiXmlElement;

namespace VALLORN {

class Disc;

/*! One assignment of a definition to grid cells, faces or a point. Plain value type. */
class Assignment {
public:
	/*! Kind of the referenced definition, keyword category "Assignment::type_t". */
	enum type_t {
		AT_Material,			///< A material reference of the Materials section.
		AT_Interface,			///< An interface.
		AT_InitialCondition,	///< An initial condition.
		AT_FieldCondition,		///< A field condition.
		AT_ContactCondition,	///< A contact condition.
		AT_Output,				///< An output definition.
		NUM_AT					///< No kind (6).
	};

	/*! Where in the range the definition applies, keyword category "Assignment::location_t". */
	enum location_t {
		AL_Element,		///< Every cell of the range.
		AL_Left,		///< Faces of the left side of the range.
		AL_Right,		///< Faces of the right side.
		AL_Bottom,		///< Faces of the bottom side.
		AL_Top,			///< Faces of the top side.
		AL_Back,		///< Faces of the back side.
		AL_Front,		///< Faces of the front side.
		AL_Coordinate,	///< The point m_x, m_y, m_z instead of the range.
		NUM_AL			///< Not set (8).
	};

	/*! Mapping of material directions onto grid directions, keyword category
		"Assignment::AnisotropyInitType". Only stored here.
	*/
	enum AnisotropyInitType {
		AI_UUU, AI_VVV, AI_WWW, AI_UVV, AI_UUV, AI_UVU, AI_VUU, AI_VUV, AI_VVU,
		AI_UVW, AI_UWV, AI_VUW, AI_VWU, AI_WUV, AI_WVU, AI_UserMatrix,
		NUM_AI
	};

	/*! Type NUM_AT, location NUM_AL, all range indices unset, empty texts, mapping UUU,
		no rotation matrices, point (0, 0, 0).
	*/
	Assignment() = default;

	/*! An assignment of the kind: all six range indices 0, empty reference and name, no
		rotation matrices, point (0, 0, 0), mapping UUU. The location stays unset (NUM_AL).
	*/
	explicit Assignment(type_t type);

	/*! Equal when kind, location, range (all six indices) and reference are equal. */
	bool operator==(const Assignment & other) const {
		return m_type == other.m_type && m_location == other.m_location && m_range == other.m_range &&
			   m_reference == other.m_reference;
	}
	bool operator!=(const Assignment & other) const { return !operator==(other); }

	/*! Reads an assignment element: attributes "type" and "location" (required), children
		"Reference", "AssignmentName" or "Name", "Range", "KOR:Point3D", "Mapping" and
		"DirectionRotationMatrix".
		Throws KOR::Exception ("[Assignment::readXML]"): attribute errors as such (keyword errors
		wrapped in "Invalid value for '...' attribute in Assignment."); errors of a child wrapped
		in "Error reading element '%1' in Assignment element.".
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends an empty comment and an "Assignment" element: attributes "type" and "location",
		"Reference" (always), "AssignmentName" when given, for materials "Mapping" (in the
		complete form or when not UUU) and the user rotation matrices, then the point
		("KOR:Point3D") of a Coordinate assignment or the "Range" of any other.
	*/
	void writeXML(TiXmlElement * parent, bool writeCompleteForm) const;

	/*! Checks the point (Coordinate) or the range against the grid of disc.
		Throws KOR::Exception ("[Assignment::checkParameters]") on top of
		"Assignment with name '%1' and range '%2' has invalid parameters.".
	*/
	void checkParameters(const Disc & disc) const;

	/*! Range::toString() of the range, followed by " : " and the location keyword unless the
		location is AL_Element (or not set).
	*/
	std::string locationDescription() const;

	/*! Kind of the referenced definition; NUM_AT = not set. */
	type_t							m_type = NUM_AT;
	/*! Where the definition applies; NUM_AL until read. */
	location_t						m_location = NUM_AL;
	/*! The grid cells. */
	Range							m_range;
	/*! ID name of the referenced definition (for materials: the material reference's name). */
	std::string						m_reference;
	/*! The assignment's own name. */
	std::string						m_name;
	/*! Mapping of the material's principal directions. */
	AnisotropyInitType				m_anisotropyInitType = AI_UUU;
	/*! User rotation matrices by element id. */
	std::map<int, RotationMatrix>	m_rotationMatrices;
	/*! Point of a Coordinate assignment, in m. */
	double							m_x = 0;
	double							m_y = 0;
	double							m_z = 0;
};

} // namespace VALLORN

#endif // VALLORN_AssignmentH
