/*	Interfaces: reading, checks, links, pipe parameters and the detailed form of standard interfaces. */
#include "VALLORN_Interface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <tinyxml.h>

#include "KOR_Exception.h"
#include "KOR_FormatText.h"
#include "KOR_Math.h"

#include "VALLORN_InterfaceData.h"
#include "VALLORN_InterfaceModelBase.h"
#include "VALLORN_InterfaceModelKey.h"
#include "VALLORN_KeywordElements.h"
#include "VALLORN_KeywordList.h"
#include "VALLORN_ReadChildElements.h"
#include "VALLORN_XMLElements.h"

namespace VALLORN {

namespace {

const char * const MSG_NO_NAME				= "Expected 'name' attribute in element 'Interface'.";
const char * const MSG_NO_TYPE				= "Expected 'type' attribute in element 'Interface'.";
const char * const MSG_UNKNOWN_TAG			= "Unknown XML tag with name '%1' in 'Interface' element.";
const char * const MSG_READING_ELEMENT		= "Error reading element '%1' in 'Interface' element.";
const char * const MSG_READING_ELEMENT_STD	= "%1\nError reading element '%2 in 'Interface' element.";
const char * const MSG_NO_MODEL				= "Cannot create model for interface '%1'.";
const char * const MSG_INVALID_INTERFACE	= "Error in Interface definition '%1'.";
const char * const MSG_BC_UNDEFINED			= "Boundary condition '%1' referenced from interface '%2' not defined.";
const char * const MSG_ASSIGNING_BCS		= "Error assigning boundary conditions to interface.";
const char * const MSG_PIPE_LEFT_RIGHT		= "Boundary condition '%1' referenced from interface '%2'. Assignment on left and right not equal.";
const char * const MSG_PIPE_TOP_BOTTOM		= "Boundary condition '%1' referenced from interface '%2'. Assignment on top and bottom not equal.";
const char * const MSG_PIPE_TOO_FEW_SIDES	= "Boundary condition '%1' referenced from interface '%2'. Too less assigned sides.";
const char * const MSG_PIPE_FRACTION		= "Boundary condition '%1' referenced from interface '%2'. Assignment doesn't fit to heat pipe fraction";
const char * const MSG_ELEMENT_INDEX		= "Element index %1 of interface '%2' is outside the list of %3 boundary elements.";

// Categories under which KeywordList holds the names of the parameters and flags. The enumeration
// values double as indices into m_para and m_flag.
const char * const CATEGORY_PARA = "Interface::para_t";
const char * const CATEGORY_FLAG = "Interface::flag_t";

/*! Largest difference of two side extents that still counts as equal, m. */
const double EXTENT_TOLERANCE = 1e-6;
/*! Largest difference of the summed angle fractions from the pipe fraction. */
const double PIPE_FRACTION_TOLERANCE = 0.001;

/*! Reads an enumeration child: its text translated in the category. */
template <typename E>
void readEnum(const TiXmlElement * c, const char * category, E & value) {
	value = static_cast<E>(KeywordList::Enumeration(category, xmlElementText(c)));
}

/*! True when the parameter is given (name not empty). */
inline bool given(const KOR::Parameter & p) { return !p.m_name.empty(); }

/*! A face of one pipe side: element index, centre coordinate along the side, length. */
struct PipeFace {
	unsigned int	index;
	double			coord;
	double			length;
};

/*! Length of the sides from the lower end of the first face to the upper end of the last. */
double extent(const std::vector<PipeFace> & faces) {
	// Needs a non-empty list sorted by coord, because it looks at the two outer faces alone. A gap
	// between faces is therefore not seen here; it shows up later in the summed angle fractions.
	return (faces.back().coord + 0.5 * faces.back().length) - (faces.front().coord - 0.5 * faces.front().length);
}

/*! Fraction of the full circle that a face spans, seen from the pipe centre.
	\param d1, d2 Distances along the side from the centre's foot point to the two face ends.
	\param across Distance of the pipe centre from the side, normal to it.
	\param length Length of the face.
*/
double angleFraction(double d1, double d2, double across, double length) {
	// Law of cosines in the triangle of pipe centre and face ends. The signs of d1 and d2 drop out
	// in the squares. For d1 = 0.5, d2 = -0.5, across = 0.5 and length = 1, both squared radii are
	// 0.5, c is 0, the angle is a right angle and the result 0.25.
	const double r1 = std::sqrt(d1 * d1 + across * across);
	const double r2 = std::sqrt(d2 * d2 + across * across);
	double c = (r1 * r1 + r2 * r2 - length * length) / (2 * r1 * r2);
	c = std::max(-1.0, std::min(1.0, c)); // rounding must not leave the domain of acos
	return std::acos(c) / (2 * KOR::PI);
}

} // namespace


// *** Model data ***

Interface::ModelData::~ModelData() = default;

// Default for model data without an output of its own: NaN cannot be mistaken for a computed
// value, but it must be tested with isnan, as it compares unequal even to itself.
double Interface::ModelData::boundaryConditionOutput(int /*outputType*/) const {
	return std::numeric_limits<double>::quiet_NaN();
}


// *** Construction and copies ***

Interface::Interface() {
	m_para[P_Orientation] = KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, P_Orientation), 0, "Deg");
	m_para[P_Inclination] = KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, P_Inclination), 90, "Deg");
}


// The copy shares the interface model with the original, and its boundary condition links point to
// the same BoundaryCond objects. A member added to the class must be added to this list too, since
// nothing is copied implicitly here.
Interface::Interface(const Interface & other) :
	m_name(other.m_name),
	m_type(other.m_type),
	m_climateTypeIndoor(other.m_climateTypeIndoor),
	m_indoorWTAType(other.m_indoorWTAType),
	m_ashrae160Occupancy(other.m_ashrae160Occupancy),
	m_ashrae160Ventilation(other.m_ashrae160Ventilation),
	m_climateTypeOutdoor(other.m_climateTypeOutdoor),
	m_climateTypeGround(other.m_climateTypeGround),
	m_fmuInterfaceType(other.m_fmuInterfaceType),
	m_bcReferences(other.m_bcReferences),
	m_otherSideType(other.m_otherSideType),
	solarSurfaceId(other.solarSurfaceId),
	m_elementIndices(other.m_elementIndices),
	m_elementArea(other.m_elementArea),
	m_interfaceModel(other.m_interfaceModel)
{
	std::copy(other.m_para, other.m_para + NUM_P, m_para);
	std::copy(other.m_flag, other.m_flag + NUM_F, m_flag);
	for (int i = 0; i < BoundaryCond::NUM_C; ++i)
		m_boundaryConditions[i] = other.m_boundaryConditions[i];
	// model data is attached to one interface only and is not copied
}


Interface::Interface(Interface && other) noexcept = default;


Interface & Interface::operator=(const Interface & other) {
	if (this != &other) {
		// The copy is finished before the target is touched, so an exception while copying leaves
		// the target as it was. The move that follows cannot throw.
		Interface copy(other);
		*this = std::move(copy);
	}
	return *this;
}


Interface & Interface::operator=(Interface && other) noexcept = default;


Interface::~Interface() = default;


// *** Reading ***

void Interface::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Interface::readXML]";

	m_name = requiredAttribute(element, "name", MSG_NO_NAME, FUNC_ID);
	m_type = static_cast<type_t>(KeywordList::Enumeration("Interface::type_t",
								requiredAttribute(element, "type", MSG_NO_TYPE, FUNC_ID)));
	// NUM_OS marks "not given in the file". It has to be set before the children are read, so that
	// the test after the loop can tell an explicit OtherSideType from a missing one.
	m_otherSideType = NUM_OS;

	readChildElements(element, MSG_READING_ELEMENT, MSG_READING_ELEMENT_STD, FUNC_ID,
		[&](const TiXmlElement * c, const std::string & cName) {
		// References are appended in file order and may name conditions that do not exist yet; the
		// names are resolved later in assignBoundaryCond().
		if (cName == "BCReference")
			m_bcReferences.push_back(xmlElementText(c));
		else if (cName == "KOR:Parameter") {
			readKeywordParameter(c, CATEGORY_PARA, m_para, FUNC_ID);
		}
		else if (cName == "KOR:Flag") {
			readKeywordFlag(c, CATEGORY_FLAG, m_flag);
		}
		else if (cName == "ClimateTypeIndoor")
			readEnum(c, "Interface::climateTypeIndoor_t", m_climateTypeIndoor);
		else if (cName == "IndoorWTAType")
			readEnum(c, "Interface::indoorWTAType_t", m_indoorWTAType);
		else if (cName == "IndoorASHRAE160OccupancyType")
			readEnum(c, "Interface::indoorASHRAE160Occupancy_t", m_ashrae160Occupancy);
		else if (cName == "IndoorASHRAE160VentilationType")
			readEnum(c, "Interface::indoorASHRAE160Ventilation_t", m_ashrae160Ventilation);
		else if (cName == "ClimateTypeOutdoor")
			readEnum(c, "Interface::climateTypeOutdoor_t", m_climateTypeOutdoor);
		else if (cName == "ClimateTypeGround")
			readEnum(c, "Interface::climateTypeGround_t", m_climateTypeGround);
		else if (cName == "FMUInterfaceType")
			readEnum(c, "Interface::fmuInterface_t", m_fmuInterfaceType);
		else if (cName == "OtherSideType")
			readEnum(c, "Interface::otherSideType_t", m_otherSideType);
		else
			throw KOR::Exception(KOR::FormatText(MSG_UNKNOWN_TAG).arg(cName), FUNC_ID);
	});

	// An OtherSideType from the file takes precedence. Otherwise the side follows from the
	// interface type, and types without a case of their own, such as IT_External, get
	// OS_SideOther.
	if (m_otherSideType == NUM_OS) {
		switch (m_type) {
			case IT_EngineeringIndoor :		m_otherSideType = OS_SideIndoor; break;
			case IT_EngineeringOutdoor :	m_otherSideType = OS_SideOutdoor; break;
			case IT_GroundContact :			m_otherSideType = OS_SideGround; break;
			default :						m_otherSideType = OS_SideOther;
		}
	}

	// The key is built from this interface, so type, climate types and the other children must
	// have been read by now. The model is kept in a local pointer until it is known to exist,
	// which leaves m_interfaceModel alone on failure.
	std::unique_ptr<InterfaceModelBase> model = InterfaceModelKey(*this).createModel();
	if (model == nullptr)
		throw KOR::Exception(KOR::FormatText(MSG_NO_MODEL).arg(m_name), FUNC_ID);
	m_interfaceModel = std::move(model);

	// External interfaces exchange their quantities with an external model: they keep the
	// references of the file and get no generated conditions
	if (m_type == IT_External)
		return;

	// Stays null for types and climate types that have no parameter record; the model setup below
	// is then called with a null record.
	std::unique_ptr<InterfaceDataBase> record;
	try {
		record = createInterfaceData();
	}
	catch (KOR::Exception & ex) {
		// Creating the record can fail on a parameter whose unit does not convert. The original
		// exception is kept as the cause and the interface name is added, as the conversion itself
		// does not know which interface it works for.
		throw KOR::Exception(ex, KOR::FormatText(MSG_NO_MODEL).arg(m_name), FUNC_ID);
	}
	if (!setupInterfaceModel(*m_interfaceModel, *this, record.get()))
		throw KOR::Exception(KOR::FormatText(MSG_NO_MODEL).arg(m_name), FUNC_ID);
}


// *** Checks ***

void Interface::checkParameters() const {
	const char * const FUNC_ID = "[Interface::checkParameters]";
	try {
		const std::string orientation = KeywordList::Keyword(CATEGORY_PARA, P_Orientation);
		// The check reads from the parameter's side: the orientation has to be an upper bound of 0
		// and a lower bound of 360, so it lies between 0 and 360 degrees. The inclination is held
		// between 0 and 180 degrees in the same way.
		m_para[P_Orientation].checkIfValueIsUpperBound(KOR::Parameter(orientation, 0, "Deg"), true);
		m_para[P_Orientation].checkIfValueIsLowerBound(KOR::Parameter(orientation, 360, "Deg"), true);
		const std::string inclination = KeywordList::Keyword(CATEGORY_PARA, P_Inclination);
		m_para[P_Inclination].checkIfValueIsUpperBound(KOR::Parameter(inclination, 0, "Deg"), true);
		m_para[P_Inclination].checkIfValueIsLowerBound(KOR::Parameter(inclination, 180, "Deg"), true);
		// The area is checked for external interfaces alone; for the other types a missing or zero
		// P_Area raises no error here.
		if (m_type == IT_External)
			m_para[P_Area].checkIfValueIsUpperBound(KOR::Parameter(KeywordList::Keyword(CATEGORY_PARA, P_Area), 0, "m2"), false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatText(MSG_INVALID_INTERFACE).arg(m_name), FUNC_ID);
	}
}


// *** Links ***

void Interface::assignBoundaryCond(const std::vector<BoundaryCond> & bcList) {
	const char * const FUNC_ID = "[Interface::assignBoundaryCond]";
	// Old links are dropped first, so the method can be called again after the list has changed.
	for (std::vector<const BoundaryCond *> & l : m_boundaryConditions)
		l.clear();
	try {
		for (const std::string & ref : m_bcReferences) {
			const BoundaryCond * found = nullptr;
			// A linear search in which the first condition of that name wins; later ones with the
			// same name are never linked.
			for (const BoundaryCond & bc : bcList) {
				if (bc.m_name == ref) {
					// The link is the address of the list element, not a copy. The list must
					// outlive the links, and after it has grown or been reordered this method has
					// to run again.
					found = &bc;
					break;
				}
			}
			// Links made for earlier references stay in place when a later one is missing, so
			// after this exception the interface may be partly linked.
			if (found == nullptr)
				throw KOR::Exception(KOR::FormatText(MSG_BC_UNDEFINED).arg(ref).arg(m_name), FUNC_ID);
			// The type serves as an array index, hence the range test. A condition with a type
			// outside the range counts as found but is not linked, and no error is raised.
			if (found->m_type >= 0 && found->m_type < BoundaryCond::NUM_C)
				m_boundaryConditions[found->m_type].push_back(found);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, MSG_ASSIGNING_BCS, FUNC_ID);
	}
}


// *** Pipe collectors ***

void Interface::updatePipeParameters(std::vector<BoundaryElement> & elements) {
	const char * const FUNC_ID = "[Interface::updatePipeParameters]";
	const BoundaryCond * pipe = nullptr;
	// Relies on the links set by assignBoundaryCond(). The first pipe collector among the heat
	// conduction conditions is used; without one the method returns and leaves elements, indices
	// and area untouched.
	for (const BoundaryCond * bc : m_boundaryConditions[BoundaryCond::C_HeatConduction]) {
		if (bc->m_kind == BoundaryCond::K_PipeCollectorModel) {
			pipe = bc;
			break;
		}
	}
	if (pipe == nullptr)
		return;

	// std::unique removes neighbouring duplicates only, so the sort must come first. A face listed
	// twice would otherwise count twice in the area and in the sum of the angle fractions.
	std::sort(m_elementIndices.begin(), m_elementIndices.end());
	m_elementIndices.erase(std::unique(m_elementIndices.begin(), m_elementIndices.end()), m_elementIndices.end());
	// All indices are checked before the first element is accessed; the loops below use them
	// without a further test.
	for (unsigned int idx : m_elementIndices) {
		if (idx >= elements.size())
			throw KOR::Exception(KOR::FormatText(MSG_ELEMENT_INDEX).arg(idx).arg(m_name)
								 .arg(static_cast<unsigned int>(elements.size())), FUNC_ID);
	}
	m_elementArea = 0;
	for (unsigned int idx : m_elementIndices)
		m_elementArea += elements[idx].area;

	// sides of the pipe: L, R (faces with x normal, material on the left or right of the face),
	// B, T (y normal, material below or above)
	enum { L, R, B, T };
	// Each face goes to one side by its direction and by whether it has a first neighbour. The
	// extent along the side comes from the neighbouring grid element: its height for x normals,
	// its width for y normals, and 0 without a neighbour.
	std::vector<PipeFace> sides[4];
	for (unsigned int idx : m_elementIndices) {
		const BoundaryElement & e = elements[idx];
		const GridElement * n = e.firstNeighbour != nullptr ? e.firstNeighbour : e.secondNeighbour;
		if (e.direction == 0)
			sides[e.firstNeighbour != nullptr ? L : R].push_back(PipeFace{ idx, e.y, n != nullptr ? n->height : 0.0 });
		else if (e.direction == 1)
			sides[e.firstNeighbour != nullptr ? B : T].push_back(PipeFace{ idx, e.x, n != nullptr ? n->width : 0.0 });
	}
	// extent() and the start and end values below take the first and last face as the outer ones,
	// so each side has to be ordered along its axis.
	for (std::vector<PipeFace> & s : sides)
		std::sort(s.begin(), s.end(), [](const PipeFace & a, const PipeFace & b) { return a.coord < b.coord; });

	const std::string bcName = pipe->m_name;
	// Height of the pipe as far as the faces show it. L supplies it, R stands in when L is absent,
	// and when both exist they must agree within EXTENT_TOLERANCE. The width is found likewise
	// from T and B.
	double h = sides[L].empty() ? 0 : extent(sides[L]);
	if (!sides[R].empty()) {
		if (!(h > 0))
			h = extent(sides[R]);
		else if (std::fabs(h - extent(sides[R])) > EXTENT_TOLERANCE)
			throw KOR::Exception(KOR::FormatText(MSG_PIPE_LEFT_RIGHT).arg(bcName).arg(m_name), FUNC_ID);
	}
	double w = sides[T].empty() ? 0 : extent(sides[T]);
	if (!sides[B].empty()) {
		if (!(w > 0))
			w = extent(sides[B]);
		else if (std::fabs(w - extent(sides[B])) > EXTENT_TOLERANCE)
			throw KOR::Exception(KOR::FormatText(MSG_PIPE_TOP_BOTTOM).arg(bcName).arg(m_name), FUNC_ID);
	}

	const double F = pipe->m_para[BoundaryCond::P_PipeCollectorModelFraction].m_value;
	int sideCount = 0;
	for (const std::vector<PipeFace> & s : sides)
		if (!s.empty())
			++sideCount;
	bool fits;
	// The number of sides tells how much of the pipe lies in the construction: four sides are a
	// full pipe, three a half and two a quarter. The given fraction must match to about 0.01.
	switch (sideCount) {
		case 4 :
			fits = (F == 1 || (F + 0.01 >= 1 && F <= 1.01));
			break;
		case 3 :
			fits = (F == 0.5 || (F + 0.01 >= 0.5 && F <= 0.51));
			// With L or R missing, the cut runs vertically and B and T show half the width, so w
			// is doubled; otherwise the cut is horizontal and h is doubled. A visible width of
			// 0.05 next to a height of 0.1 gives a full width of 0.1.
			if (sides[L].empty() || sides[R].empty())
				w *= 2;
			else
				h *= 2;
			break;
		case 2 :
			// A quarter pipe needs one vertical and one horizontal side. Two opposite sides, L
			// with R or B with T, do not form a corner and are refused whatever the fraction.
			fits = (F == 0.25 || (F + 0.01 >= 0.25 && F <= 0.26)) &&
				   !(sides[L].empty() && sides[R].empty()) && !(sides[B].empty() && sides[T].empty());
			h *= 2;
			w *= 2;
			break;
		default :
			throw KOR::Exception(KOR::FormatText(MSG_PIPE_TOO_FEW_SIDES).arg(bcName).arg(m_name), FUNC_ID);
	}
	if (!fits)
		throw KOR::Exception(KOR::FormatText(MSG_PIPE_FRACTION).arg(bcName).arg(m_name), FUNC_ID);

	// half axes of the pipe; the centre lies a above the lower end of L and R and b right of the
	// left end of B and T. For a pipe cut on the left (no L faces) or at the bottom (no B faces)
	// the centre lies at the cut, so the offsets along B/T or L/R are counted from the far end:
	// the summed fraction is the same, and every face gets the angle it really spans.
	const double a = h / 2;
	const double b = w / 2;
	// A cut on the right or at the top needs no flag: there the centre lies at the upper end of
	// the cut sides, and offsets counted from the lower end already fit.
	const bool cutLeft = sides[L].empty() && !sides[R].empty() && sideCount < 4;
	const bool cutBottom = sides[B].empty() && !sides[T].empty() && sideCount < 4;
	double S = 0;
	for (int s = 0; s < 4; ++s) {
		if (sides[s].empty())
			continue;
		const bool vertical = (s == L || s == R);
		// On a vertical side one moves along the height while the centre is half a width away; on
		// a horizontal side the two half axes change roles.
		const double halfAlong = vertical ? a : b;
		const double across = vertical ? b : a;
		const bool mirrored = vertical ? cutBottom : cutLeft;
		const double start = sides[s].front().coord - 0.5 * sides[s].front().length;
		const double end = sides[s].back().coord + 0.5 * sides[s].back().length;
		for (const PipeFace & f : sides[s]) {
			double lowerOffset = f.coord - 0.5 * f.length - start;
			double upperOffset = f.coord + 0.5 * f.length - start;
			// Example with the cut at 0, a visible width of 0.05 and so b = 0.05: the face from 0
			// to 0.02 gets the offsets 0.03 and 0.05, and its ends lie 0.02 and 0 from the centre,
			// as they should.
			if (mirrored) {
				lowerOffset = end - (f.coord + 0.5 * f.length);
				upperOffset = end - (f.coord - 0.5 * f.length);
			}
			const double frac = angleFraction(halfAlong - lowerOffset, halfAlong - upperOffset, across, f.length);
			// Fractions are stored face by face before the sum is checked, so the elements are
			// already changed when the exception below is thrown.
			elements[f.index].pipeAngleFraction = frac;
			S += frac;
		}
	}
	// Stricter than the window of 0.01 above: a full pipe whose faces close the circle sums to 1,
	// so F = 0.995 passes there and is refused here. Missing faces inside a side are caught here
	// as well, because their angle is absent from S.
	if (std::fabs(F - S) > PIPE_FRACTION_TOLERANCE)
		throw KOR::Exception(KOR::FormatText(MSG_PIPE_FRACTION).arg(bcName).arg(m_name), FUNC_ID);
}


// *** Detailed form of standard interfaces ***

void Interface::generateDetailedInterface(const Interface & source, Interface & target,
										  std::vector<BoundaryCond> & bcList, std::vector<ClimateCond> & ccList)
{
	// Everything the target held is discarded before the source is read, so source and target must
	// be different objects.
	target = Interface();
	target.m_type = IT_Detailed;
	target.m_name = source.m_name;
	std::copy(source.m_para, source.m_para + NUM_P, target.m_para);
	std::copy(source.m_flag, source.m_flag + NUM_F, target.m_flag);

	std::shared_ptr<InterfaceModelBase> model(InterfaceModelKey(source).createModel());
	target.m_interfaceModel = model;
	std::unique_ptr<InterfaceDataBase> record = source.createInterfaceData();
	// The model is set up from a temporary copy, which keeps the constant source out of its reach.
	Interface temp(source);
	model->setupFromInterface(temp, record.get());
	// When the model generates nothing, the target remains a detailed interface with name,
	// parameters, flags and model but without references, and both lists stay as they were.
	if (!model->generateConditions(target, record.get()))
		return;
	// The target receives names only. Its links are still empty and have to be set with
	// assignBoundaryCond() once the conditions are in the list.
	for (const auto & e : model->generatedBoundaryConds())
		target.m_bcReferences.push_back(e.second.m_name);
	for (const auto & e : model->generatedClimateConds())
		ccList.push_back(e.second);
	// Appending may move the elements of bcList in memory. Interfaces already linked to this list
	// then hold stale pointers and need assignBoundaryCond() again.
	for (const auto & e : model->generatedBoundaryConds())
		bcList.push_back(e.second);
}


// *** Parameter records ***

std::unique_ptr<InterfaceDataBase> Interface::createInterfaceData() const {
	// A record starts with the defaults of its own class, and the helpers below overwrite a field
	// only if the parameter is present. replace() takes the stored value as it is, replaceIn()
	// converts it to the unit the field is kept in and may throw.
	auto flagOn = [&](flag_t f) { return m_flag[f].isEnabled(); };
	// Tells a flag that is absent from one that is present but switched off; flagOn() alone cannot
	// be used where an absent flag means "on".
	auto flagGiven = [&](flag_t f) { return !m_flag[f].m_name.empty(); };
	auto replace = [&](para_t p, double & target) {
		if (given(m_para[p]))
			target = m_para[p].m_value;
	};
	auto replaceIn = [&](para_t p, double & target, const char * unit) {
		if (given(m_para[p]))
			target = m_para[p].get_value(unit);
	};

	switch (m_type) {
		case IT_EngineeringIndoor :
			switch (m_climateTypeIndoor) {
				case CTI_IndoorWTA : {
					std::unique_ptr<InterfaceDataIndoorWTA2014> r(new InterfaceDataIndoorWTA2014(m_indoorWTAType));
					// Parameters count for the user data variant alone. For the other WTA types
					// they are ignored and the values set up by the record's constructor hold.
					if (m_indoorWTAType == WTA_IndoorWTAUserData) {
						replace(P_CustomIndoorHeatTransferCoefficient, r->m_heatTransferCoefficient);
						replace(P_CustomIndoorVaporTransferCoefficient, r->m_vaporTransferCoefficient);
						// These fields stay in degrees Celsius and percent, unlike those of the
						// indoor user record, which are turned into kelvin and a fraction.
						replaceIn(P_WTAHighTemperature, r->m_highTemperature, "C");
						replaceIn(P_WTALowTemperature, r->m_lowTemperature, "C");
						replaceIn(P_WTAHighRelativeHumidity, r->m_highRelativeHumidity, "%");
						replaceIn(P_WTALowRelativeHumidity, r->m_lowRelativeHumidity, "%");
					}
					return r;
				}
				case CTI_IndoorWTA2025 : {
					std::unique_ptr<InterfaceDataIndoorWTA2025> r(new InterfaceDataIndoorWTA2025(m_indoorWTAType));
					// Cooling is on unless the flag is present and switched off, so files without
					// the flag get cooling. The simplified ASHRAE 160 record follows the same
					// rule.
					r->m_cooling = !flagGiven(F_UseIndoorCooling) || flagOn(F_UseIndoorCooling);
					return r;
				}
				case CTI_IndoorASHRAE160Simplified : {
					std::unique_ptr<InterfaceDataIndoorASHRAE160Simplified> r(new InterfaceDataIndoorASHRAE160Simplified);
					r->m_cooling = !flagGiven(F_UseIndoorCooling) || flagOn(F_UseIndoorCooling);
					replace(P_CustomIndoorHeatTransferCoefficient, r->m_heatTransferCoefficient);
					replace(P_CustomIndoorVaporTransferCoefficient, r->m_vaporTransferCoefficient);
					return r;
				}
				case CTI_IndoorASHRAE160Intermediate : {
					std::unique_ptr<InterfaceDataIndoorASHRAE160Intermediate> r(new InterfaceDataIndoorASHRAE160Intermediate);
					// No default for an absent flag here: cooling takes the state of the flag
					// object itself, as do dehumidification and jetted tub.
					r->m_cooling = flagOn(F_UseIndoorCooling);
					r->m_dehumidification = flagOn(F_ASHRAE160Dehumidify);
					r->m_jettedTub = flagOn(F_ASHRAE160JettedTub);
					// NUM_AO means that the file named no occupancy; the record then gets the
					// entry with value 0. Ventilation is treated alike.
					r->m_occupancy = (m_ashrae160Occupancy == NUM_AO) ? 0 : m_ashrae160Occupancy;
					r->m_ventilation = (m_ashrae160Ventilation == NUM_AV) ? 0 : m_ashrae160Ventilation;
					replace(P_CustomIndoorHeatTransferCoefficient, r->m_heatTransferCoefficient);
					replace(P_CustomIndoorVaporTransferCoefficient, r->m_vaporTransferCoefficient);
					// The number is cut to a whole one and held at 0 or above, since converting a
					// negative double to unsigned is undefined. 2.7 gives 2 and -1 gives 0.
					if (given(m_para[P_ASHRAE160Bedrooms]))
						r->m_bedrooms = static_cast<unsigned int>(std::max(0.0, std::trunc(m_para[P_ASHRAE160Bedrooms].get_value("---"))));
					replaceIn(P_ASHRAE160MoistureGenerationRate, r->m_moistureGenerationRate, "kg/s");
					replaceIn(P_ASHRAE160BuildingVolume, r->m_buildingVolume, "m3");
					replaceIn(P_ASHRAE160AirChangeRate, r->m_airChangeRate, "1/h");
					replaceIn(P_ASHRAE160HumiditySetpoint, r->m_humiditySetpoint, "---");
					return r;
				}
				case CTI_IndoorUserData : {
					std::unique_ptr<InterfaceDataIndoorUser> r(new InterfaceDataIndoorUser(m_climateTypeIndoor));
					// The record holds kelvin and a fraction: 20 C becomes 293.15 and 50 % becomes
					// 0.5.
					if (given(m_para[P_CustomIndoorTemperature]))
						r->m_temperature = m_para[P_CustomIndoorTemperature].get_value("C") + 273.15;
					if (given(m_para[P_CustomIndoorRelativeHumidity]))
						r->m_relativeHumidity = m_para[P_CustomIndoorRelativeHumidity].get_value("%") / 100;
					replace(P_CustomIndoorHeatTransferCoefficient, r->m_heatTransferCoefficient);
					replace(P_CustomIndoorVaporTransferCoefficient, r->m_vaporTransferCoefficient);
					return r;
				}
				default :
					// The null pointer reports that this climate type has no record. It is not an
					// error at this point.
					return nullptr;
			}

		case IT_EngineeringOutdoor : {
			std::unique_ptr<InterfaceDataOutdoorUser> r;
			if (m_climateTypeOutdoor == CTO_OutdoorUserData)
				r.reset(new InterfaceDataOutdoorUser);
			else if (m_climateTypeOutdoor == CTO_OutdoorASHRAE160) {
				// The raw pointer gives access to the two rain factors, which the base record type
				// of r does not offer. r takes ownership at once, so ash must not be deleted.
				InterfaceDataOutdoorASHRAE160 * ash = new InterfaceDataOutdoorASHRAE160;
				r.reset(ash);
				replace(P_ASHRAE160RainExposureFactor, ash->m_rainExposureFactor);
				replace(P_ASHRAE160RainDepositionFactor, ash->m_rainDepositionFactor);
			}
			else
				return nullptr;
			replace(P_OutdoorHeatTransferCoefficient, r->m_heatTransferCoefficient);
			replace(P_OutdoorVaporTransferCoefficient, r->m_vaporTransferCoefficient);
			replace(P_OutdoorSdValue, r->m_sdValue);
			replace(P_OutdoorAdsorptionCoefficient, r->m_absorptionCoefficient);
			replace(P_OutdoorEmissionCoefficient, r->m_emissionCoefficient);
			replace(P_OutdoorRainShelteringCoefficient, r->m_rainExposureCoefficient);
			// The flags alone decide which conditions are active. Whatever set the constructor
			// prepared is dropped, and with all five flags off the set stays empty.
			r->m_enabledConditions.clear();
			if (flagOn(F_UseHeatCond))
				r->m_enabledConditions.insert(BoundaryCond::C_HeatConduction);
			if (flagOn(F_UseVapDiff))
				r->m_enabledConditions.insert(BoundaryCond::C_VaporDiffusion);
			if (flagOn(F_UseShortWaveRadiation))
				r->m_enabledConditions.insert(BoundaryCond::C_ShortWaveRadiation);
			if (flagOn(F_UseLongWaveRadiation))
				r->m_enabledConditions.insert(BoundaryCond::C_LongWaveRadiation);
			if (flagOn(F_UseStandardRain))
				r->m_enabledConditions.insert(BoundaryCond::C_WindDrivenRain);
			return r;
		}

		case IT_GroundContact : {
			const int g = m_climateTypeGround;
			// Also catches the unset value NUM_CTG, before g is handed to the record.
			if (g < 0 || g >= NUM_CTG)
				return nullptr;
			std::unique_ptr<InterfaceDataGround> r(new InterfaceDataGround(g));
			r->m_liquidTransport = flagOn(F_UseGroundLiquidTransport);
			// A parameter whose unit does not convert raises the conversion error, as for the
			// indoor records: silently continuing with defaults would simulate another ground.
			if (g == CTG_GroundDIN4108_3_Critical) {
				replaceIn(P_OutdoorHeatTransferCoefficient, r->m_heatTransferCoefficient, "W/m2K");
				replaceIn(P_OutdoorVaporTransferCoefficient, r->m_vaporTransferCoefficient, "s/m");
			}
			else if (g == CTG_GroundWTA_6_2_2025) {
				replaceIn(P_GroundDepth, r->m_depth, "m");
				replaceIn(P_GroundMaterialDiffusivity, r->m_diffusivity, "m2/h");
				replaceIn(P_GroundPhaseShiftSurface, r->m_phaseShift, "h");
			}
			// The humidity lives in a different field for the WTA 2025 ground. The reference lets
			// the steps below read and write the right one without repeating the choice.
			double & humidity = (g == CTG_GroundWTA_6_2_2025) ? r->m_wtaRelativeHumidity : r->m_relativeHumidity;
			// A given capillary pressure takes precedence and the humidity follows from it.
			// Without one, the pressure is computed from the record's default humidity at the
			// record's temperature.
			if (given(m_para[P_GroundCapillaryPressure]))
				r->m_capillaryPressure = m_para[P_GroundCapillaryPressure].get_value("Pa");
			else
				r->m_capillaryPressure = pC_RH(humidity, r->m_temperature);
			// Must come after the pressure is settled, so that humidity and pressure describe the
			// same state at m_temperature.
			humidity = RH_pC(r->m_capillaryPressure, r->m_temperature);
			return r;
		}

		default :
			// Detailed and external interfaces end here, as they have no engineering parameters to
			// collect.
			return nullptr;
	}
}

} // namespace VALLORN
