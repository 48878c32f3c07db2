/*	Field condition rules: every field condition assignment against the materials of its
	range and the parameters its kind needs.
*/
#include "VlrProjectCheck.h"

#include <cmath>
#include <map>

#include <KOR_Exception.h>
#include <MM_Material.h>
#include <VALLORN_Project.h>

namespace {

typedef VALLORN::Assignment A;
typedef VALLORN::FieldCond FC;
typedef MM::MaterialIdentification MI;

QString q(const std::string & s) { return QString::fromStdString(s); }

/*! What the cells of the grid hold. */
struct Cells {
	// Number of steps along each axis. The three vectors below have one entry per cell and share
	// the position computed by index().
	unsigned int nx = 0, ny = 0, nz = 0;
	std::vector<unsigned char>	assigned;
	std::vector<int>			flags;
	std::vector<const MM::Material *> material;

	// x runs fastest, then y, then z. With nx = 4 and ny = 3, cell (1, 2, 1) is at 1 + 4 * (2 + 3
	// * 1) = 21. The casts make the products std::size_t rather than unsigned int.
	std::size_t index(unsigned int x, unsigned int y, unsigned int z) const {
		return x + std::size_t(nx) * (y + std::size_t(ny) * z);
	}
	// Both ends of a range belong to it, so a right end equal to nx is already outside. Reversed
	// ranges are refused too.
	bool inside(const VALLORN::Range & r) const {
		return r.m_left <= r.m_right && r.m_bottom <= r.m_top && r.m_back <= r.m_front
			   && r.m_right < nx && r.m_top < ny && r.m_front < nz;
	}
	// Passes the flat cell index, not coordinates. The range must have passed inside() or lie
	// within one that did, because neither the loops nor the callbacks check bounds again.
	template <typename F>
	void forEach(const VALLORN::Range & r, F f) const {
		for (unsigned int z = r.m_back; z <= r.m_front; ++z)
			for (unsigned int y = r.m_bottom; y <= r.m_top; ++y)
				for (unsigned int x = r.m_left; x <= r.m_right; ++x)
					f(index(x, y, z));
	}
};

/*! The assigned cells with the flags and material of each; unreadable material files leave
	their cells unassigned.
*/
Cells buildCells(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	// Works in two passes: first each material name is mapped to its loaded material, then the
	// material assignments are painted onto the grid.
	Cells c;
	const VALLORN::Disc & d = project.discretization;
	c.nx = unsigned(d.m_xSteps.m_values.size());
	c.ny = unsigned(d.m_ySteps.m_values.size());
	c.nz = unsigned(d.m_zSteps.m_values.size());
	const std::size_t n = std::size_t(c.nx) * c.ny * c.nz;
	c.assigned.assign(n, 0);
	c.flags.assign(n, 0);
	c.material.assign(n, nullptr);
	// each material file once
	std::map<std::string, const MM::Material *> materials;
	// The first reference with a given name wins; later duplicates are skipped, even if the first
	// one could not be read.
	for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences) {
		if (materials.count(ref.m_name))
			continue;
		// Stays null when resolving or reading throws a KOR::Exception; other exceptions leave the
		// function. The pointer refers to an object held by reads, so the cells must not outlive
		// it.
		const MM::Material * m = nullptr;
		try {
			m = &reads.material(reads.resolvePath(ref.m_filePath));
		}
		catch (KOR::Exception &) {
		}
		materials[ref.m_name] = m;
	}
	// List order matters: a later assignment overwrites the cells of an earlier one. If the first
	// covers x cells 0 to 5 and the second 3 to 5, the first material remains only in 0 to 2.
	for (const A & a : project.assignments.m_assignments) {
		if (a.m_type != A::AT_Material || a.m_location == A::AL_Coordinate || !c.inside(a.m_range))
			continue;
		const MM::Material * m = nullptr;
		// "VOID", an unknown name and an unreadable material all leave m null, and the loop below
		// then clears whatever an earlier assignment put there.
		if (a.m_reference != "VOID") {
			const auto it = materials.find(a.m_reference);
			if (it != materials.end())
				m = it->second;
		}
		// All three entries are written together, so an assigned cell has a non-null material. The
		// ground water rule dereferences the pointer on that basis.
		c.forEach(a.m_range, [&c, m](std::size_t i) {
			c.assigned[i] = m != nullptr;
			c.flags[i] = m ? m->m_identification.m_flags : 0;
			c.material[i] = m;
		});
	}
	return c;
}

/*! Distance of the centres of cells first and last of a step vector. */
double centreDistance(const std::vector<double> & steps, unsigned int first, unsigned int last) {
	// Sums the widths before cell i and adds half its own. Steps 0.01, 0.02, 0.03 give centres
	// 0.005 and 0.045 for cells 0 and 2, so their distance is 0.04.
	auto centre = [&steps](unsigned int i) {
		double s = 0;
		for (unsigned int k = 0; k < i; ++k)
			s += steps[k];
		return s + 0.5 * steps[i];
	};
	return centre(last) - centre(first);
}

// Checks one direction, 0 for X and otherwise Y: length, distance from the grid edge, then the
// cells between the two end layers. Expects a range that passed inside().
void checkLongWaveRadiationRange(VlrProjectCheckFindings & findings, const Cells & c, const VALLORN::Range & r, int direction,
								 const QString & name, int index)
{
	const unsigned int v = direction == 0 ? r.m_left : r.m_bottom;
	const unsigned int w = direction == 0 ? r.m_right : r.m_top;
	const unsigned int n = direction == 0 ? c.nx : c.ny;
	const QString dir = direction == 0 ? "X" : "Y";
	// Both ends count: 2 to 4 is three elements, two end layers with one between them. The
	// unsigned difference cannot wrap because inside() guarantees v <= w.
	const bool tooShort = w - v + 1 < 3;
	if (tooShort)
		addFieldConditionFinding(findings, name, "FieldCondition.LongWaveRadiationRangeTooShort",
			checkText("Field condition '%1' has fewer than three elements in the %2-direction.").arg(name, dir),
			checkText("The solver cannot create the opposite radiation surface."),
			checkText("Extend the field condition range to at least three elements in the selected direction."), PCS_Error, index);
	// Tested even for a range that is too short, so one range can get both errors. n is at least 1
	// here, since a grid with an empty axis is turned away earlier.
	if (v == 0 || w == n - 1)
		addFieldConditionFinding(findings, name, "FieldCondition.LongWaveRadiationAtBoundary",
			checkText("Field condition '%1' reaches the grid boundary in the %2-direction.").arg(name, dir),
			checkText("The solver cannot find an element on both sides of the radiation exchange region."),
			checkText("Move the range away from the grid boundary."), PCS_Error, index);
	// Without an element between the end layers there is no interior to examine. With v = w = 0,
	// the w - 1 below would wrap to the largest unsigned value.
	if (tooShort)
		return;
	// Trimmed only along the checked direction: X cells 2 to 6 become 3 to 5, while the other axes
	// keep their full extent. The end layers may therefore hold non-air materials.
	VALLORN::Range interior = r;
	if (direction == 0) {
		interior.m_left = v + 1;
		interior.m_right = w - 1;
	}
	else {
		interior.m_bottom = v + 1;
		interior.m_top = w - 1;
	}
	// Stays true once set, so a range gets a single finding however many cells are affected.
	bool found = false;
	c.forEach(interior, [&](std::size_t i) {
		found = found || !c.assigned[i] || (c.flags[i] & MI::AIR) == 0;
	});
	if (found)
		addFieldConditionFinding(findings, name, "FieldCondition.LongWaveRadiationInternalMaterial",
			checkText("Field condition '%1' contains a non-air or unassigned internal element in the %2-direction.").arg(name, dir),
			checkText("The solver cannot model the internal radiation cavity through a solid or empty element."),
			checkText("Assign air materials to the internal elements of the radiation range."), PCS_Error, index);
}

} // namespace


// Paints the materials onto the grid once, then walks the field condition assignments and applies
// the rules for the type of the condition each refers to. A condition that is never assigned is
// not examined.
VlrProjectCheckFindings checkFieldConditions(const VALLORN::Project & project, VlrProjectCheckReads & reads) {
	VlrProjectCheckFindings findings;
	const VALLORN::Disc & d = project.discretization;
	if (d.m_xSteps.m_values.empty() || d.m_ySteps.m_values.empty() || d.m_zSteps.m_values.empty())
		return findings;
	const Cells c = buildCells(project, reads);
	const auto & fcs = project.conditions.fieldConditions;
	// Keyed by condition name and kept across the whole loop, so that several assignments of the
	// same source condition can be compared.
	std::map<std::string, int> assignmentCount;
	std::map<std::string, double> thickness;
	const auto & list = project.assignments.m_assignments;
	for (std::size_t ai = 0; ai < list.size(); ++ai) {
		const A & a = list[ai];
		// The cases below index cells and steps with this range without further tests, so anything
		// outside the grid has to be dropped here.
		if (a.m_type != A::AT_FieldCondition || a.m_location == A::AL_Coordinate || !c.inside(a.m_range))
			continue;
		// A result equal to the list size means no condition has this name; such an assignment is
		// passed over without a finding.
		const std::size_t fi = VALLORN::firstIndexWithName(fcs, a.m_reference);
		if (fi == fcs.size())
			continue;
		const FC & fc = fcs[fi];
		const QString name = q(fc.m_name);
		const int index = int(ai);
		const VALLORN::Range & r = a.m_range;
		switch (fc.m_type) {
			case FC::C_HeatExchanger: {
				const KOR::Parameter & h = fc.m_para[FC::P_HeatTransferCoefficient];
				// The finiteness test is needed besides the comparison, since NaN <= 0 is false
				// and would otherwise pass.
				if (h.m_name.empty() || !std::isfinite(h.m_value) || h.m_value <= 0)
					addFieldConditionFinding(findings, name, "FieldCondition.HeatExchangerCoefficientInvalid",
						checkText("Heat-exchanger field condition '%1' has no valid positive heat-transfer coefficient.").arg(name),
						checkText("The solver cannot calculate a physically meaningful heat-exchanger source."),
						checkText("Set the heat-transfer coefficient to a finite value greater than zero."), PCS_Error, index);
			} break;

			case FC::C_GroundWaterFlow: {
				bool missing = false, thetaEffInvalid = false;
				// The returns inside the lambda only end the work for one cell; the loop goes on,
				// so both problems can be found in one range.
				c.forEach(r, [&](std::size_t i) {
					if (!c.assigned[i]) {
						missing = true;
						return;
					}
					// Water-tight materials need no effective water content, so they are exempt
					// from the test below.
					if (c.flags[i] & MI::WATER_TIGHT)
						return;
					const KOR::Parameter & te = c.material[i]->m_paraStorage[MM::Material::MP_THETA_EFF];
					if (te.m_name.empty() || !std::isfinite(te.m_value) || te.m_value <= 0)
						thetaEffInvalid = true;
				});
				if (missing)
					addFieldConditionFinding(findings, name, "FieldCondition.GroundWaterFlowMaterialMissing",
						checkText("Ground-water-flow field condition '%1' affects elements without a material.").arg(name),
						checkText("The solver cannot determine the effective water content for the flow calculation."),
						checkText("Assign a valid material to every element in the field condition range."), PCS_Error, index);
				if (thetaEffInvalid)
					addFieldConditionFinding(findings, name, "FieldCondition.GroundWaterFlowThetaEffInvalid",
						checkText("Ground-water-flow field condition '%1' uses a material without a valid effective water content.").arg(name),
						checkText("The solver cannot determine the minimum effective water content used for the flow source."),
						checkText("Check ThetaEff in all assigned, non-water-tight materials."), PCS_Error, index);
			} break;

			case FC::C_ConvectiveSource:
			case FC::C_RainSource: {
				// Reported exactly at the second assignment, so three assignments still give one
				// finding, attached to the second.
				const int count = ++assignmentCount[fc.m_name];
				if (fc.m_type == FC::C_ConvectiveSource && count == 2)
					addFieldConditionFinding(findings, name, "FieldCondition.ConvectiveSourceMultipleAssignments",
						checkText("Convective source field condition '%1' is assigned to more than one range.").arg(name),
						checkText("The solver combines the internal state data of all assignments and cannot evaluate the source areas independently."),
						checkText("Create a separate convective source field condition for each assigned range."), PCS_Error, index);
				// Values 0 and 1 select x, 2 and 3 y, 4 and 5 z. Any other value leaves steps
				// null, and the thickness rules are skipped.
				const int direction = fc.m_intPara[FC::IP_FlowDirection].m_value;
				const std::vector<double> * steps = nullptr;
				unsigned int first = 0, last = 0;
				if (direction == 0 || direction == 1)		{ steps = &d.m_xSteps.m_values; first = r.m_left; last = r.m_right; }
				else if (direction == 2 || direction == 3)	{ steps = &d.m_ySteps.m_values; first = r.m_bottom; last = r.m_top; }
				else if (direction == 4 || direction == 5)	{ steps = &d.m_zSteps.m_values; first = r.m_back; last = r.m_front; }
				if (steps == nullptr || first >= steps->size() || last >= steps->size())
					break;
				// Measured between the centres of the end cells, so a range one cell thick gives
				// 0.
				const double t = centreDistance(*steps, first, last);
				const auto known = thickness.find(fc.m_name);
				// The first assignment sets the reference, and a mismatch does not replace it.
				// Thicknesses 0.02, 0.03 and 0.02 give one finding, at the second. The tolerance
				// absorbs rounding from summing different steps.
				if (known == thickness.end())
					thickness[fc.m_name] = t;
				else if (std::fabs(known->second - t) > 1e-12)
					addFieldConditionFinding(findings, name, "FieldCondition.SourceRangeThicknessMismatch",
						checkText("Field condition '%1' is assigned to ranges with different thicknesses.").arg(name),
						checkText("The solver cannot use one consistent source thickness for all assignments."),
						checkText("Use the same thickness for all ranges assigned to this field condition."), PCS_Error, index);
				else
					known->second = t;
				// Applies to every assignment, including one just reported for a different
				// thickness.
				if (t < 0.005)
					addFieldConditionFinding(findings, name, "FieldCondition.SourceRangeTooThin",
						checkText("The %1 field condition '%2' has a range thickness of less than 5 mm.")
							.arg(fc.m_type == FC::C_RainSource ? checkText("rain source") : checkText("convective source"), name),
						checkText("Very thin source ranges can cause severe solver problems."),
						checkText("Increase the range thickness to at least 5 mm; approximately 1 cm is recommended."), PCS_Error, index);
			} break;

			case FC::C_AirChange:
			case FC::C_WaterConvection: {
				// Both types follow the same rule and differ only in the required material flag,
				// the label and the codes.
				const bool air = fc.m_type == FC::C_AirChange;
				const int required = air ? MI::AIR : MI::LIQUID;
				const QString label = air ? checkText("Air-change") : checkText("Water-convection");
				bool missing = false, wrongType = false;
				c.forEach(r, [&](std::size_t i) {
					// Unassigned cells have flags 0, so they must be sorted out first or they
					// would also count as the wrong type.
					if (!c.assigned[i])
						missing = true;
					else if ((c.flags[i] & required) == 0)
						wrongType = true;
				});
				if (missing)
					addFieldConditionFinding(findings, name,
						air ? "FieldCondition.AirChangeMaterialMissing" : "FieldCondition.WaterConvectionMaterialMissing",
						checkText("%1 field condition '%2' affects elements without a material.").arg(label, name),
						checkText("The solver cannot apply the field condition model to unassigned elements."),
						checkText("Assign a valid material to every element in the field condition range."), PCS_Warning, index);
				if (wrongType)
					addFieldConditionFinding(findings, name,
						air ? "FieldCondition.AirChangeMaterialNotAir" : "FieldCondition.WaterConvectionMaterialNotLiquid",
						checkText("%1 field condition '%2' affects elements whose material has the wrong material type.").arg(label, name),
						checkText("The solver applies the field condition model to a material of the wrong type."),
						checkText("Use the required material type for every element in the field condition range."), PCS_Error, index);
			} break;

			case FC::C_LongWaveRadiation:
				// The three flags are tested independently, so one assignment can give findings
				// for several directions. Z is only reported; its range is not examined.
				if (fc.isFlagOn(FC::F_LongWaveRadiationZ))
					addFieldConditionFinding(findings, name, "FieldCondition.LongWaveRadiationZUnsupported",
						checkText("Field condition '%1' uses longwave radiation in the Z-direction, which is not supported.").arg(name),
						checkText("The solver aborts while preparing the field condition."),
						checkText("Disable the Z-direction for this field condition and use X- or Y-direction radiation exchange."),
						PCS_Error, index);
				if (fc.isFlagOn(FC::F_LongWaveRadiationX))
					checkLongWaveRadiationRange(findings, c, r, 0, name, index);
				if (fc.isFlagOn(FC::F_LongWaveRadiationY))
					checkLongWaveRadiationRange(findings, c, r, 1, name, index);
				break;

			default:
				break;
		}
	}
	return findings;
}
