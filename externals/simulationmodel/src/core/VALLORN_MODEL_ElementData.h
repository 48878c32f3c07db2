/*	Element and side records of the discretised construction.

	The discretisation turns every grid cell that carries a material into one
	element and every face between two elements, or between an element and an
	interface, into one side. Both tables are built once per run and never
	resized afterwards, so the computation modules keep element and side numbers
	(and pointers into the tables) for the whole run.

	Grid directions and positions: 0 x-, 1 x+, 2 y-, 3 y+, 4 z-, 5 z+.
*/
#ifndef VALLORN_MODEL_ElementDataH
#define VALLORN_MODEL_ElementDataH

#include <cstddef>
#include <vector>

namespace MM {
	class Material;
}

namespace VALLORN {
	class InitialCond;
	class FieldCond;
	class Interface;
	class ContactCond;
}

namespace VALLORN_MODEL {

class SideData;

/*! One grid cell (element). Lengths in m, volumes in m3. Copied by value
	(pointers are copied as they are, condition lists as lists).
*/
class ElementData {
public:
	/*! The used neighbour cells x-, x+, y-, y+, z-, z+; nullptr at the grid edge and next to void cells. */
	ElementData *					neighbors[6] = { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
	/*! The element's sides x-, x+, y-, y+, z-, z+; nullptr where no side was kept. */
	SideData *						sides[6] = { nullptr, nullptr, nullptr, nullptr, nullptr, nullptr };
	/*! Grid index along x (column). */
	int								i = -1;
	/*! Grid index along y (row). */
	int								j = -1;
	/*! Grid index along z (layer). */
	int								k = -1;
	/*! Element number (index in the element table); -1 for a cell without material. */
	int								n = -1;
	/*! Material of the cell (entry of the model's material table, not owned); nullptr = void cell. */
	const MM::Material *			mat = nullptr;
	/*! Width along x, m. */
	double							dx = -1.0;
	/*! Width along y, m. */
	double							dy = -1.0;
	/*! Width along z, m; 0 in rotation-symmetric geometry. */
	double							dz = -1.0;
	/*! x coordinate of the cell centre (the radius in rotation-symmetric geometry), m. */
	double							x = -1.0;
	/*! y coordinate of the cell centre, m. */
	double							y = -1.0;
	/*! z coordinate of the cell centre, m. */
	double							z = -1.0;
	/*! Volume, m3 (the full ring in rotation-symmetric geometry). */
	double							V = -1.0;
	/*! Volumetric heat capacity in J/m3K, written and read by the heat balance modules; -1 until then. */
	double							volumetricHeatCapacity = -1.0;
	/*! Initial conditions assigned to the cell, in assignment order (not owned; entries of the model's project). */
	std::vector<VALLORN::InitialCond *>	initialConditions;
	/*! Field conditions assigned to the cell, in assignment order (not owned; entries of the model's project). */
	std::vector<VALLORN::FieldCond *>	fieldConditions;
	/*! Per direction x, y, z: the element across a long-wave radiation cavity (not owned); nullptr = none. */
	ElementData *					radiationExchangePartner[3] = { nullptr, nullptr, nullptr };
	/*! Maps the material directions U, V, W (0, 1, 2) onto the grid directions x, y, z (0, 1, 2):
		entry 3a+b belongs to material direction a and grid direction b, so that grid component b
		of a material vector (u, v, w) is m[b]*u + m[3+b]*v + m[6+b]*w.
	*/
	double							directionMatrix[9] = { 0, 0, 0, 0, 0, 0, 0, 0, 0 };
};


/*! One face of the grid (side). Lengths in m, areas in m2. A side with an interface is a
	boundary side, every other kept side is an internal side.
*/
class SideData {
public:
	/*! Position of the face in the side matrix of its orientation. */
	int								i = -1;
	int								j = -1;
	int								k = -1;
	/*! Side number (index in the side table); -1 for a removed face. */
	int								n = -1;
	/*! Normal direction: 0 x, 1 y, 2 z. */
	int								orientation = 0;
	/*! Used element on the lower-index side (not owned); nullptr at a lower boundary or next to a void cell. */
	ElementData *					elementLeft = nullptr;
	/*! Used element on the higher-index side (not owned); nullptr at an upper boundary or next to a void cell. */
	ElementData *					elementRight = nullptr;
	/*! Numbers of elementLeft and elementRight (-1 for nullptr) and their materials, copied when
		elements and sides are linked: the flux loops read these, not the element records.
	*/
	int								elementLeftNumber = -1;
	int								elementRightNumber = -1;
	const MM::Material *			materialLeft = nullptr;
	const MM::Material *			materialRight = nullptr;
	/*! Coordinates of the face centre, m. */
	double							x = -1.0;
	double							y = -1.0;
	double							z = -1.0;
	/*! Internal side: width of elementLeft normal to the face divided by the sum of both widths. */
	double							widthFractionLeft = -1.0;
	/*! Internal side: width of elementRight normal to the face divided by the sum of both widths. */
	double							widthFractionRight = -1.0;
	/*! Internal side: distance of the two element centres; boundary side: full width of its element
		normal to the face, m.
	*/
	double							distance = -1.0;
	/*! Face area, m2. */
	double							area = -1.0;
	/*! Boundary side: number of its element; -1 otherwise. */
	int								extrapolationElement = -1;
	/*! Boundary side: number of that element's neighbour away from the boundary; -1 otherwise. */
	int								extrapolationNeighbor = -1;
	/*! Boundary side: weight of the linear extrapolation from the two elements to the face. */
	double							extrapolationWeight = 0.0;
	/*! Interface of a boundary side (not owned; entry of the model's project); nullptr = none. */
	VALLORN::Interface *			assignedInterface = nullptr;
	/*! Contact condition of an internal side (not owned; entry of the model's project); nullptr = none. */
	const VALLORN::ContactCond *	assignedContactCond = nullptr;
	/*! Share of a pipe interface's circumference carried by this side (pipe collector model). */
	double							pipeWeight = 0.0;
};


/*! An internal side without contact condition, with what the flux modules read of it in a
	compact record: the flux loop hands lists of these to AbstractModuleFlux::updatePlainFluxes(),
	so that the modules walk a few cache lines per side instead of the whole side record.
	Built from the side table after set-up; the values are copies of those in SideData.
*/
struct PlainSide {
	/*! Side number (row of the side's fluxes). */
	unsigned int					side = 0;
	/*! Numbers of the left and right element (both exist). */
	unsigned int					left = 0;
	unsigned int					right = 0;
	/*! Where the rows of the left and right element states and of the side's fluxes start in the
		values of their tables (ValueTable::rowOffset()): the loops reach them without a lookup.
	*/
	std::size_t						leftStates = 0;
	std::size_t						rightStates = 0;
	std::size_t						fluxes = 0;
	/*! Or of the identification flags of both materials (MM::MaterialIdentification). */
	int								materialFlags = 0;
	/*! SideData::distance, widthFractionLeft, widthFractionRight. */
	double							distance = 0;
	double							widthFractionLeft = 0;
	double							widthFractionRight = 0;
	/*! Materials of the left and right element (not owned). */
	const MM::Material *			materialLeft = nullptr;
	const MM::Material *			materialRight = nullptr;
	/*! Effective saturation (MM::Material::MP_THETA_EFF) of the left and right material, m3/m3. */
	double							thetaEffLeft = 0;
	double							thetaEffRight = 0;
};


class ModuleModelInterface;

/*! The record of an internal side without contact condition (both elements with a material), with
	the row positions of the model's element state and side flux tables as they are laid out now.
*/
PlainSide makePlainSide(const SideData & s, const ModuleModelInterface & model);

/*! The element whose evaluating thread computes the side's fluxes: the lower-numbered of its
	elements (cells without material do not count), element 0 for a side without elements.
*/
inline unsigned int sideOwnerElement(const SideData & s) {
	const int left = s.elementLeft != nullptr ? s.elementLeft->n : -1;
	const int right = s.elementRight != nullptr ? s.elementRight->n : -1;
	if (left >= 0 && (right < 0 || left <= right))
		return static_cast<unsigned int>(left);
	return right >= 0 ? static_cast<unsigned int>(right) : 0u;
}


/*! Copies the numbers and materials of the side's elements into the side (after the elements
	got their numbers and materials).
*/
inline void linkSideElements(SideData & s) {
	s.elementLeftNumber = (s.elementLeft != nullptr) ? s.elementLeft->n : -1;
	s.elementRightNumber = (s.elementRight != nullptr) ? s.elementRight->n : -1;
	s.materialLeft = (s.elementLeft != nullptr) ? s.elementLeft->mat : nullptr;
	s.materialRight = (s.elementRight != nullptr) ? s.elementRight->mat : nullptr;
}

} // namespace VALLORN_MODEL

#endif // VALLORN_MODEL_ElementDataH
