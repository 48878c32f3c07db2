/*	Simulation model: element sets and geometric data of the field conditions.

	After the element and side tables exist, every field condition learns the
	elements that carry it and their total volume, and the source modules get
	the geometry they need: the radiation partners across long-wave cavities,
	the thickness of convective and rain sources, the depth of every element
	below the irradiated surface of a volume absorption, and the water columns
	of a water convection.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatText.h>
#include <KOR_MessageHandler.h>

#include <MM_MaterialIdentification.h>

#include <VALLORN_Assignment.h>
#include <VALLORN_FieldCond.h>

namespace VALLORN_MODEL {

// Turns the finished element table and cell matrix into the data that field conditions need at run
// time. collectFieldConditionElementIndexes() drives the work: element sets come first because
// volumes and the ground water minimum are summed or searched over them, then one pass over the
// assignments dispatches by condition type, and depths and water columns follow. Results are
// stored in the field conditions of the project, while radiation partners are stored in the
// elements. Element numbers, neighbour links, materials and the condition lists of the elements
// must therefore be in place before the call. Range errors that make a source unusable throw,
// whereas an unsuitable material for air change or water convection only warns.
static const char * const MSG_CHECKING_FIELD_CONDS	= "Checking field conditions\n";
static const char * const MSG_FC_VOLUME				= "Volume for field condition '%1' computed as %2 m3.\n";
static const char * const MSG_LW_Z_UNSUPPORTED		= "Condition assignment of type LW_RADIATION for Z-direction currently not supported.";
static const char * const MSG_LW_TOO_SMALL_X		= "Invalid field condition assignment of type LW_RADIATION: Range must have at "
													  "least 3 elements in X-direction.";
static const char * const MSG_LW_TOO_SMALL_Y		= "Invalid field condition assignment of type LW_RADIATION: Range must have at "
													  "least 3 elements in Y-direction.";
static const char * const MSG_LW_AT_BOUNDARY		= "Invalid field condition assignment of type LW_RADIATION: Range should not be "
													  "at a boundary.";
static const char * const MSG_LW_EDGES_X			= "Invalid field condition assignment of type LW_RADIATION, X-direction: "
													  "Selection must enclose edges of materials with radiation exchange.";
static const char * const MSG_LW_EDGES_Y			= "Invalid field condition assignment of type LW_RADIATION, Y-direction: "
													  "Selection must enclose edges of materials with radiation exchange.";
static const char * const MSG_LW_INTERNAL_MATERIALS	= "Invalid field condition assignment of type LW_RADIATION, different internal "
													  "materials used.";
static const char * const MSG_AIR_CHANGE_NO_MATERIAL	= "No material assigned on elements for field condition air change'%1'.";
static const char * const MSG_AIR_CHANGE_NOT_AIR		= "Material assigned on elements for field condition air change '%1' "
														  "should be an AIR material.";
static const char * const MSG_WATER_CONV_NO_MATERIAL	= "No material assigned on elements for field condition water convection'%1'.";
static const char * const MSG_WATER_CONV_NOT_LIQUID		= "Material assigned on elements for field condition water convection '%1' "
														  "should be a LIQUID material.";
static const char * const MSG_THICKNESS_X			= "Cannot assign the same field condition to multiple ranges with different x-thickness!";
static const char * const MSG_THICKNESS_Y			= "Cannot assign the same field condition to multiple ranges with different y-thickness!";
static const char * const MSG_THICKNESS_Z			= "Cannot assign the same field condition to multiple ranges with different z-thickness!";
static const char * const MSG_INVALID_PHYSICAL_HEIGHT = "Invalid PhysicalHeight parameter for water convection field condition "
														"'%1'. Value must be >= 0 m.";

// Height of a water column when the field condition gives none, m.
static const double DEFAULT_WATER_COLUMN_HEIGHT		= 0.05;


/*! Long-wave radiation cavity test and linking in x (direction 0) or y (direction 1). The cells
	at the two ends of each row of the range exchange radiation across the air cells between them.
*/
static void linkRadiationCavity(KOR::matrix_3d<ElementData> & m, std::vector<ElementData> & elements,
								const VALLORN::Range & r, int direction, const char * funcId)
{
	// Both directions share one algorithm: first and last run along the cavity, a runs across it,
	// and each matrix access swaps its arguments to match.
	const bool alongX = (direction == 0);
	const unsigned int first = alongX ? r.m_left : r.m_bottom;
	const unsigned int last = alongX ? r.m_right : r.m_top;
	// Two end cells and at least one cell between them are needed. With first = 4, last = 6 passes
	// and last = 5 throws.
	if (last < first + 2)
		throw KOR::Exception(alongX ? MSG_LW_TOO_SMALL_X : MSG_LW_TOO_SMALL_Y, funcId);
	// the index across the cavity runs over the other in-plane direction
	const unsigned int acrossFirst = alongX ? r.m_bottom : r.m_left;
	const unsigned int acrossLast = alongX ? r.m_top : r.m_right;
	// Slots in the neighbour array: 1 and 0 are the neighbours towards higher and lower x, 3 and 2
	// those towards higher and lower y. The cell at the low end looks in the plus direction and
	// the cell at the high end in the minus direction, so both look into the cavity.
	const int plus = alongX ? 1 : 3;
	const int minus = alongX ? 0 : 2;
	const int AIR = MM::MaterialIdentification::AIR;

	for (unsigned int z = r.m_back; z <= r.m_front; ++z)
		for (unsigned int a = acrossFirst; a <= acrossLast; ++a) {
			const ElementData & A = alongX ? m.at(first, a, z) : m.at(a, first, z);
			const ElementData & B = alongX ? m.at(last, a, z) : m.at(a, last, z);
			// The neighbours are dereferenced just below, so a missing one has to stop the set-up
			// here.
			if (A.neighbors[plus] == nullptr || B.neighbors[minus] == nullptr)
				throw KOR::Exception(MSG_LW_AT_BOUNDARY, funcId);
			const MM::Material * mA = A.neighbors[plus]->mat;
			const MM::Material * mB = B.neighbors[minus]->mat;
			// A neighbour without material counts as not air, which keeps the flag test from
			// reading through a null pointer.
			const bool airA = (mA != nullptr && (mA->m_identification.m_flags & AIR) != 0);
			const bool airB = (mB != nullptr && (mB->m_identification.m_flags & AIR) != 0);
			const bool innerRow = (a != acrossFirst && a != acrossLast && z != r.m_back && r.m_front != 0);
			if (!airA || !airB) {
				if (innerRow)
					throw KOR::Exception(alongX ? MSG_LW_EDGES_X : MSG_LW_EDGES_Y, funcId);
				continue;	// an edge row whose cavity ends are not air: no exchange here
			}
			// The cell at first + 1 was already tested as the neighbour of A, so the scan starts
			// one further. With first = 4 and last = 9 it visits 6, 7 and 8; with a range of three
			// cells it visits nothing.
			for (unsigned int c = first + 2; c < last; ++c) {
				const ElementData & cell = alongX ? m.at(c, a, z) : m.at(a, c, z);
				if (cell.mat == nullptr || (cell.mat->m_identification.m_flags & AIR) == 0)
					throw KOR::Exception(MSG_LW_INTERNAL_MATERIALS, funcId);
			}
			// The matrix cells serve only to find the element numbers; the links are made between
			// the entries of the element table. They are raw pointers into that vector, so it must
			// not be resized or reordered afterwards.
			ElementData & eA = elements[static_cast<std::size_t>(A.n)];
			ElementData & eB = elements[static_cast<std::size_t>(B.n)];
			// The link is mutual, and x and y have separate slots, so one element can have a
			// partner in each direction. A later range that covers the same end cell in the same
			// direction replaces the partner.
			eA.radiationExchangePartner[direction] = &eB;
			eB.radiationExchangePartner[direction] = &eA;
		}
}


/*! Warns at the first cell of the range without material or with a material that lacks the flag. */
static void checkRangeMaterials(const KOR::matrix_3d<ElementData> & m, const VALLORN::Range & r, int flag,
								const std::string & fcName, const char * msgNoMaterial, const char * msgWrongMaterial,
								const char * funcId)
{
	for (unsigned int k = r.m_back; k <= r.m_front; ++k)
		for (unsigned int j = r.m_bottom; j <= r.m_top; ++j)
			for (unsigned int i = r.m_left; i <= r.m_right; ++i) {
				const MM::Material * mat = m.at(i, j, k).mat;
				if (mat == nullptr) {
					KOR::message(KOR::FormatText(msgNoMaterial).arg(fcName), KOR::MSG_WARNING, funcId, -1);
					// Leaving at the first finding limits the output to one warning per assigned
					// range instead of one per cell.
					return;
				}
				if ((mat->m_identification.m_flags & flag) == 0) {
					KOR::message(KOR::FormatText(msgWrongMaterial).arg(fcName), KOR::MSG_WARNING, funcId, -1);
					return;
				}
			}
}


/*! Thickness of a range in the flow direction (0 x, 1 y, 2 z): the sum of the cell widths from
	the first to the last index. Summing the widths (instead of subtracting coordinates) gives
	exactly the same value for ranges with the same widths wherever they lie.
*/
static double rangeThicknessInDirection(const KOR::matrix_3d<ElementData> & m, const VALLORN::Range & r, int direction) {
	// Only the row of cells through the low corner of the range is read, so the result holds for
	// the whole range as long as the widths do not vary across it. Widths of 0.01, 0.02 and 0.01 m
	// give 0.04 m.
	double t = 0;
	if (direction == 0) {
		for (unsigned int i = r.m_left; i <= r.m_right; ++i)
			t += m.at(i, r.m_bottom, r.m_back).dx;
	}
	else if (direction == 1) {
		for (unsigned int j = r.m_bottom; j <= r.m_top; ++j)
			t += m.at(r.m_left, j, r.m_back).dy;
	}
	else {
		for (unsigned int k = r.m_back; k <= r.m_front; ++k)
			t += m.at(r.m_left, r.m_bottom, k).dz;
	}
	return t;
}


/*! Depths of the cells of one volume absorption range below its irradiated face. */
static void computeVolumeAbsorptionDepths(const KOR::matrix_3d<ElementData> & m, const VALLORN::Range & r,
										  int flowDirection, VALLORN::FieldCond & fc)
{
	// Any other value names no face of the range, so no positions or depths are stored for it.
	if (flowDirection < 0 || flowDirection > 5)
		return;
	// Integer division pairs the six codes by axis and the remainder selects the face. Code 3
	// gives axis 1 and an odd remainder, so the face at the low y index is irradiated; code 4
	// gives axis 2 and the face at the high z index.
	const int axis = flowDirection / 2;				// 0 x, 1 y, 2 z
	const bool highFace = (flowDirection % 2 == 0);	// 0, 2, 4 irradiate the face at the high index
	// Corner cell lying on the irradiated face. Only its index along the flow axis matters for the
	// position; the other two are simply the low ends of the range.
	const ElementData & ref = m.at(axis == 0 && highFace ? r.m_right : r.m_left,
								   axis == 1 && highFace ? r.m_top : r.m_bottom,
								   axis == 2 && highFace ? r.m_front : r.m_back);
	auto centre = [axis](const ElementData & e) { return axis == 0 ? e.x : (axis == 1 ? e.y : e.z); };
	auto width = [axis](const ElementData & e) { return axis == 0 ? e.dx : (axis == 1 ? e.dy : e.dz); };
	// Cell coordinates are centres, so half a width leads from the centre of the reference cell to
	// its outer face.
	const double s = highFace ? centre(ref) + width(ref) / 2 : centre(ref) - width(ref) / 2;

	// rows across the flow direction, the higher-order index outermost
	const unsigned int aFirst = (axis == 0) ? r.m_bottom : r.m_left;	// lower-order index across
	const unsigned int aLast = (axis == 0) ? r.m_top : r.m_right;
	const unsigned int bFirst = (axis == 2) ? r.m_bottom : r.m_back;	// higher-order index across
	const unsigned int bLast = (axis == 2) ? r.m_top : r.m_front;
	const unsigned int wFirst = (axis == 0) ? r.m_left : (axis == 1 ? r.m_bottom : r.m_back);
	const unsigned int wLast = (axis == 0) ? r.m_right : (axis == 1 ? r.m_top : r.m_front);
	for (unsigned int b = bFirst; b <= bLast; ++b)
		for (unsigned int a = aFirst; a <= aLast; ++a) {
			// The key holds the two indices across the flow, lower order first: (j, k) for flow
			// along x, (i, k) along y and (i, j) along z. Code that looks up a surface position
			// has to build the key in the same order.
			fc.surfacePositions[std::make_pair(static_cast<int>(a), static_cast<int>(b))] = s;
			for (unsigned int w = wFirst; w <= wLast; ++w) {
				// Maps the loop indices back to grid indices: w takes the place of the flow axis,
				// and a and b fill the remaining two in ascending order.
				const unsigned int i = (axis == 0) ? w : a;
				const unsigned int j = (axis == 1) ? w : (axis == 0 ? a : b);
				const unsigned int k = (axis == 2) ? w : b;
				const ElementData & cell = m.at(i, j, k);
				const double c = centre(cell);
				const double wd = width(cell);
				double nearDist, farDist;
				// Distances grow away from the irradiated face on either side, hence the swapped
				// signs. With the high face at s = 0.10, a cell centred at 0.07 with width 0.02
				// gets a near distance of 0.02 and a far distance of 0.04.
				if (highFace) {
					nearDist = s - (c + wd / 2);
					farDist = s - (c - wd / 2);
				}
				else {
					nearDist = (c - wd / 2) - s;
					farDist = (c + wd / 2) - s;
				}
				VALLORN::FieldCond::ElementIndex idx;
				idx.i = i;
				idx.j = j;
				idx.k = k;
				fc.elementDepths[idx] = { wd, nearDist, farDist };
			}
		}
}


// Runs in dependent steps: element sets, volumes, type-specific data for each assignment,
// absorption depths and finally water columns. An exception in any step leaves the results of the
// earlier steps in place.
void ModelImpl::collectFieldConditionElementIndexes(KOR::matrix_3d<ElementData> & elementMatrix) {
	const char * const FUNC_ID = "[ModelImpl::collectFieldConditionElementIndexes]";
	KOR::message(MSG_CHECKING_FIELD_CONDS, KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::IndentationGuard indent;

	std::vector<VALLORN::FieldCond> & fcs = project.conditions.fieldConditions;

	// element sets, in element order; an element listed twice by overlapping ranges counts once
	for (const ElementData & e : elements)
		for (VALLORN::FieldCond * fc : e.fieldConditions)
			if (fc->elementIndexes.empty() || fc->elementIndexes.back() != static_cast<unsigned int>(e.n))
				fc->elementIndexes.push_back(static_cast<unsigned int>(e.n));

	for (VALLORN::FieldCond & fc : fcs) {
		double v = 0;
		// The stored numbers are used directly as positions, so the number of an element must
		// equal its index in the element table. As the set holds an element once, overlapping
		// ranges do not inflate the volume.
		for (unsigned int n : fc.elementIndexes)
			v += elements[n].V;
		fc.volume = v;
		KOR::message(KOR::FormatText(MSG_FC_VOLUME).arg(fc.m_name).arg(v), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_FieldCondition)
			continue;
		// Conditions are found by name and the first match wins.
		VALLORN::FieldCond * fc = nullptr;
		for (VALLORN::FieldCond & c : fcs)
			if (c.m_name == a.m_reference) {
				fc = &c;
				break;
			}
		if (fc == nullptr)
			continue;	// assignFieldConditions() has reported unknown names already
		const VALLORN::Range & r = a.m_range;
		switch (fc->m_type) {
			case VALLORN::FieldCond::C_LongWaveRadiation:
				if (fc->isFlagOn(VALLORN::FieldCond::F_LongWaveRadiationX))
					linkRadiationCavity(elementMatrix, elements, r, 0, FUNC_ID);
				if (fc->isFlagOn(VALLORN::FieldCond::F_LongWaveRadiationY))
					linkRadiationCavity(elementMatrix, elements, r, 1, FUNC_ID);
				// Tested last, so links along x or y may already be set when this exception ends
				// the whole collection.
				if (fc->isFlagOn(VALLORN::FieldCond::F_LongWaveRadiationZ))
					throw KOR::Exception(MSG_LW_Z_UNSUPPORTED, FUNC_ID);
				break;

			case VALLORN::FieldCond::C_AirChange:
				checkRangeMaterials(elementMatrix, r, MM::MaterialIdentification::AIR, fc->m_name,
									MSG_AIR_CHANGE_NO_MATERIAL, MSG_AIR_CHANGE_NOT_AIR, FUNC_ID);
				break;

			case VALLORN::FieldCond::C_WaterConvection:
				checkRangeMaterials(elementMatrix, r, MM::MaterialIdentification::LIQUID, fc->m_name,
									MSG_WATER_CONV_NO_MATERIAL, MSG_WATER_CONV_NOT_LIQUID, FUNC_ID);
				break;

			case VALLORN::FieldCond::C_ConvectiveSource:
			case VALLORN::FieldCond::C_RainSource: {
				const int flow = fc->m_intPara[VALLORN::FieldCond::IP_FlowDirection].m_value;
				// Codes 0 and 1 flow along x, 2 and 3 along y, and everything else is treated as
				// z.
				const int direction = (flow == 0 || flow == 1) ? 0 : ((flow == 2 || flow == 3) ? 1 : 2);
				const double t = rangeThicknessInDirection(elementMatrix, r, direction);
				// Zero marks a thickness not yet set. The first range defines it and each further
				// range of the same condition must match it exactly, without a tolerance.
				if (fc->rangeThickness == 0)
					fc->rangeThickness = t;
				else if (t != fc->rangeThickness)
					throw KOR::Exception(direction == 0 ? MSG_THICKNESS_X : (direction == 1 ? MSG_THICKNESS_Y : MSG_THICKNESS_Z),
										 FUNC_ID);
			} break;

			case VALLORN::FieldCond::C_GroundWaterFlow: {
				// Starts at 1 as the upper bound, which also remains the result when every element
				// is water tight or the set is empty. The search covers the element set of the
				// condition, not just this range, so several assignments repeat it with the same
				// result.
				double minThetaEff = 1;
				for (unsigned int n : fc->elementIndexes) {
					const MM::Material * mat = elements[n].mat;
					if ((mat->m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT) != 0)
						continue;
					minThetaEff = std::min(minThetaEff, mat->m_paraStorage[MM::Material::MP_THETA_EFF].m_value);
				}
				fc->minThetaEff = minThetaEff;
			} break;

			default:
				break;
		}
	}

	// depths below the irradiated surface, later ranges overwriting earlier entries
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_FieldCondition)
			continue;
		for (VALLORN::FieldCond & fc : fcs)
			if (fc.m_name == a.m_reference && fc.m_type == VALLORN::FieldCond::C_VolumeAbsorption) {
				computeVolumeAbsorptionDepths(elementMatrix, a.m_range,
											  fc.m_intPara[VALLORN::FieldCond::IP_FlowDirection].m_value, fc);
				break;
			}
	}

	// Done once per condition rather than per assignment, because a water column may continue from
	// one range into an adjoining one.
	for (VALLORN::FieldCond & fc : fcs)
		if (fc.m_type == VALLORN::FieldCond::C_WaterConvection)
			setupWaterColumns(elementMatrix, fc);
}


// Merges all ranges of the condition into one set of cells, splits each vertical line of cells (x,
// z) into runs without gaps, and has fillWaterColumnRun() compute the columns of each run. A gap
// ends a run, so no column takes its elements from across cells outside the condition.
void ModelImpl::setupWaterColumns(const KOR::matrix_3d<ElementData> & elementMatrix, VALLORN::FieldCond & fc) const {
	const char * const FUNC_ID = "[ModelImpl::collectFieldConditionElementIndexes]";
	fc.waterColumns.clear();
	double h = DEFAULT_WATER_COLUMN_HEIGHT;
	const KOR::Parameter & heightPara = fc.m_para[VALLORN::FieldCond::P_PhysicalHeight];
	// An empty parameter name means the height was not given, so the default stays. An explicit 0
	// is different: it is accepted and leaves the condition without water columns.
	if (!heightPara.m_name.empty()) {
		h = heightPara.m_value;
		if (h < 0)
			throw KOR::Exception(KOR::FormatText(MSG_INVALID_PHYSICAL_HEIGHT).arg(fc.m_name), FUNC_ID);
	}
	if (h == 0)
		return;

	// cells with an element, ordered by (x, y, z), and the y span of every column (x, z)
	std::set<VALLORN::FieldCond::ElementIndex> cells;
	std::map<std::pair<unsigned int, unsigned int>, std::pair<unsigned int, unsigned int> > columnSpans;
	for (const VALLORN::Assignment & a : project.assignments.m_assignments) {
		if (a.m_type != VALLORN::Assignment::AT_FieldCondition || a.m_reference != fc.m_name)
			continue;
		const VALLORN::Range & r = a.m_range;
		for (unsigned int k = r.m_back; k <= r.m_front; ++k)
			for (unsigned int j = r.m_bottom; j <= r.m_top; ++j)
				for (unsigned int i = r.m_left; i <= r.m_right; ++i) {
					// Cells numbered -1 have no element and act as gaps in the column.
					if (elementMatrix.at(i, j, k).n == -1)
						continue;
					VALLORN::FieldCond::ElementIndex idx;
					idx.i = i;
					idx.j = j;
					idx.k = k;
					if (!cells.insert(idx).second)
						continue;
					const std::pair<unsigned int, unsigned int> column(i, k);
					auto it = columnSpans.find(column);
					if (it == columnSpans.end())
						columnSpans[column] = std::make_pair(j, j);
					else {
						it->second.first = std::min(it->second.first, j);
						it->second.second = std::max(it->second.second, j);
					}
				}
	}

	// The span only bounds the search and may contain gaps. For cells at j = 2, 3 and 5 the span
	// is 2 to 5, and the loop yields the runs 2 to 3 and 5 to 5.
	for (const auto & column : columnSpans) {
		const unsigned int x = column.first.first;
		const unsigned int z = column.first.second;
		unsigned int j = column.second.first;
		while (j <= column.second.second) {
			VALLORN::FieldCond::ElementIndex idx;
			idx.i = x;
			idx.j = j;
			idx.k = z;
			if (cells.count(idx) == 0) {
				++j;
				continue;
			}
			// a maximal run of consecutive cells of the set
			const unsigned int j1 = j;
			unsigned int j2 = j;
			for (;;) {
				VALLORN::FieldCond::ElementIndex next = idx;
				next.j = j2 + 1;
				if (j2 + 1 > column.second.second || cells.count(next) == 0)
					break;
				++j2;
			}
			fillWaterColumnRun(elementMatrix, fc, x, z, j1, j2, h);
			j = j2 + 1;
		}
	}
}


// Gives each cell of the run a column of height h centred on the cell, and locates its two ends.
// The search for the lower end may go down to j1 and that for the upper end up to j2, so both stay
// within the run.
void ModelImpl::fillWaterColumnRun(const KOR::matrix_3d<ElementData> & elementMatrix, VALLORN::FieldCond & fc,
								   unsigned int x, unsigned int z, unsigned int j1, unsigned int j2, double h) const
{
	for (unsigned int j = j1; j <= j2; ++j) {
		const double c = elementMatrix.at(x, j, z).y;
		VALLORN::FieldCond::WaterColumn column;
		column.lowerPoint = bracketingElements(elementMatrix, x, z, j, j1, c - h / 2, false);
		// Must follow the assignment above, which replaces the whole point including its offset.
		column.lowerPoint.offset = -h / 2;
		column.upperPoint = bracketingElements(elementMatrix, x, z, j, j2, c + h / 2, true);
		column.upperPoint.offset = h / 2;
		VALLORN::FieldCond::ElementIndex idx;
		idx.i = x;
		idx.j = j;
		idx.k = z;
		fc.waterColumns[idx] = column;
	}
}


// Finds the two elements whose centres enclose height p by walking from cell j towards jEnd, which
// must lie in the walking direction. With centres at 0.01, 0.03 and 0.05 and p = 0.035 going up,
// the cells at 0.03 and 0.05 are returned with distances 0.005 below and 0.015 above.
VALLORN::FieldCond::WaterColumnPoint ModelImpl::bracketingElements(const KOR::matrix_3d<ElementData> & elementMatrix,
	unsigned int x, unsigned int z, unsigned int j, unsigned int jEnd, double p, bool upwards) const
{
	VALLORN::FieldCond::WaterColumnPoint point;
	const ElementData * candidate = nullptr;
	unsigned int jj = j;
	for (;;) {
		const ElementData & cell = elementMatrix.at(x, jj, z);
		if (upwards) {
			// Remembers the last centre not above p. If a centre lies exactly on p, this cell
			// becomes both the lower and the upper element and both distances are 0.
			if (cell.y <= p)
				candidate = &cell;
			if (cell.y >= p) {
				const ElementData & below = (candidate != nullptr) ? *candidate : cell;
				point.elementAbove = cell.n;
				point.elementBelow = below.n;
				point.distanceBelow = p - below.y;
				point.distanceAbove = cell.y - p;
				return point;
			}
			if (jj == jEnd)
				break;
			++jj;
		}
		else {
			if (cell.y >= p)
				candidate = &cell;
			if (cell.y <= p) {
				const ElementData & above = (candidate != nullptr) ? *candidate : cell;
				point.elementBelow = cell.n;
				point.elementAbove = above.n;
				point.distanceBelow = p - cell.y;
				point.distanceAbove = above.y - p;
				return point;
			}
			// The end test has to come before the decrement: jj is unsigned and would wrap around
			// when the run starts at row 0.
			if (jj == jEnd)
				break;
			--jj;
		}
	}
	// the point lies beyond the end of the run: both elements are the end cell
	const ElementData & endCell = elementMatrix.at(x, jEnd, z);
	point.elementBelow = endCell.n;
	point.elementAbove = endCell.n;
	// The distance towards the open side is set to 0 since no centre lies there. Going up with the
	// end centre at 0.05 and p = 0.06, the distance below is 0.01 and the distance above is 0.
	if (upwards) {
		point.distanceBelow = p - endCell.y;
		point.distanceAbove = 0;
	}
	else {
		point.distanceBelow = 0;
		point.distanceAbove = endCell.y - p;
	}
	return point;
}

} // namespace VALLORN_MODEL
