/*
 * Finds the faces between air and other materials in a project's grid and sums them up as
 * rectangles. analyzeAirMaterialBoundaries reads the material files to learn which names are air,
 * then findAirMaterialBoundaries compares neighbouring cells along each axis and collects the
 * faces. groupAirMaterialBoundaries joins touching faces of equal kind by a flood fill, and
 * condense covers each group with rectangles. Groups and ranges refer to faces by their index in
 * the boundaries list, so that list must keep its order once it is grouped.
 */
#include "VlrAirMaterialBoundaryAnalysis.h"

#include <algorithm>
#include <map>
#include <utility>

#include <KOR_Exception.h>

#include <MM_Material.h>

#include <VALLORN_DiscGrids.h>
#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

using VALLORN::Assignment;

namespace {

/*! In-plane indices (u, v) and the normal index of a face. */
void planeIndices(const AirMaterialBoundary & b, unsigned int & u, unsigned int & v, unsigned int & n) {
	// u, v and n depend on the location, so they compare only between faces of the same location;
	// AL_Back takes the default branch.
	switch (b.location) {
		case Assignment::AL_Left:	u = b.y; v = b.z; n = b.x; break;
		case Assignment::AL_Bottom:	u = b.x; v = b.z; n = b.y; break;
		default:					u = b.x; v = b.y; n = b.z; break;
	}
}

// True for faces in the same plane that share an edge: (3, 2) and (4, 2) are neighbours, while (3,
// 2) and (4, 3) touch at a corner only and are not. The differences are taken larger minus smaller
// because unsigned values would wrap below zero.
bool nextToEachOther(const AirMaterialBoundary & a, const AirMaterialBoundary & b) {
	if (a.location != b.location)
		return false;
	unsigned int au, av, an, bu, bv, bn;
	planeIndices(a, au, av, an);
	planeIndices(b, bu, bv, bn);
	if (an != bn)
		return false;
	const unsigned int du = au > bu ? au - bu : bu - au;
	const unsigned int dv = av > bv ? av - bv : bv - av;
	return (du == 1 && dv == 0) || (du == 0 && dv == 1);
}

std::vector<std::string> sorted(std::vector<std::string> names) {
	std::sort(names.begin(), names.end());
	return names;
}

/*! The greedy rectangles of one group. */
void condense(const std::vector<AirMaterialBoundary> & boundaries, AirMaterialBoundaryGroup & group) {
	// The faces not yet covered, by position. The map's order makes each rectangle start at the
	// smallest u, then the smallest v; it grows along u first, then by full rows along v. Faces at
	// (0,0), (1,0) and (0,1) give the range (0,0)-(1,0), as (1,1) is absent, and then (0,1) alone.
	std::map<std::pair<unsigned int, unsigned int>, unsigned int> keys;
	for (unsigned int i : group.boundaries) {
		unsigned int u, v, n;
		planeIndices(boundaries[i], u, v, n);
		keys[std::make_pair(u, v)] = i;
	}
	while (!keys.empty()) {
		const unsigned int uStart = keys.begin()->first.first;
		const unsigned int vStart = keys.begin()->first.second;
		unsigned int u0, v0, normal;
		// One face is enough to get the normal index: neighbours must agree in it, so it is equal
		// throughout a group.
		planeIndices(boundaries[keys.begin()->second], u0, v0, normal);
		unsigned int uEnd = uStart + 1;
		while (keys.count(std::make_pair(uEnd, vStart)) != 0)
			++uEnd;
		unsigned int h = 1;
		for (;; ++h) {
			bool full = true;
			for (unsigned int u = uStart; u < uEnd && full; ++u)
				full = keys.count(std::make_pair(u, vStart + h)) != 0;
			if (!full)
				break;
		}
		const unsigned int vEnd = vStart + h;
		AirMaterialBoundaryRange r;
		r.location = group.location;
		switch (group.location) {
			case Assignment::AL_Left:
				r.x1 = r.x2 = normal; r.y1 = uStart; r.y2 = uEnd - 1; r.z1 = vStart; r.z2 = vEnd - 1; break;
			case Assignment::AL_Bottom:
				r.y1 = r.y2 = normal; r.x1 = uStart; r.x2 = uEnd - 1; r.z1 = vStart; r.z2 = vEnd - 1; break;
			default:
				r.z1 = r.z2 = normal; r.x1 = uStart; r.x2 = uEnd - 1; r.y1 = vStart; r.y2 = vEnd - 1; break;
		}
		// Each position in the rectangle was found in keys above, so find succeeds here. Erasing
		// them keeps the rectangles from overlapping and lets the outer loop end.
		for (unsigned int v = vStart; v < vEnd; ++v)
			for (unsigned int u = uStart; u < uEnd; ++u) {
				auto it = keys.find(std::make_pair(u, v));
				r.boundaries.push_back(it->second);
				keys.erase(it);
			}
		group.ranges.push_back(r);
	}
}

} // namespace


std::vector<AirMaterialBoundaryGroup> groupAirMaterialBoundaries(const std::vector<AirMaterialBoundary> & boundaries) {
	std::vector<AirMaterialBoundaryGroup> groups;
	std::vector<bool> taken(boundaries.size(), false);
	// the sorted contact names of every face, compared many times below
	std::vector<std::vector<std::string>> names;
	for (const AirMaterialBoundary & b : boundaries)
		names.push_back(sorted(b.contactConditions));
	for (unsigned int f = 0; f < boundaries.size(); ++f) {
		if (taken[f])
			continue;
		AirMaterialBoundaryGroup g;
		g.location = boundaries[f].location;
		g.airMaterial = boundaries[f].airMaterial;
		g.adjacentMaterial = boundaries[f].adjacentMaterial;
		// Compared in sorted form, so faces that list the same contacts in a different order still
		// fall into one group.
		g.contactConditions = names[f];
		taken[f] = true;
		std::vector<unsigned int> stack(1, f);
		while (!stack.empty()) {
			g.boundaries.push_back(stack.back());
			stack.pop_back();
			for (unsigned int i = 0; i < boundaries.size(); ++i) {
				if (taken[i])
					continue;
				const AirMaterialBoundary & b = boundaries[i];
				if (b.location != g.location || b.airMaterial != g.airMaterial || b.adjacentMaterial != g.adjacentMaterial
					|| names[i] != g.contactConditions)
					continue;
				bool near = false;
				for (unsigned int m : g.boundaries)
					near = near || nextToEachOther(b, boundaries[m]);
				if (near) {
					// Marked when pushed, not when popped, so that no face gets onto the stack
					// twice.
					taken[i] = true;
					stack.push_back(i);
				}
			}
		}
		condense(boundaries, g);
		groups.push_back(g);
	}
	return groups;
}


void findAirMaterialBoundaries(const VALLORN::Project & project, AirMaterialBoundaryAnalysisResult & result) {
	const VALLORN::Disc & disc = project.discretization;
	const unsigned int nx = unsigned(disc.m_xSteps.size());
	// Without y or z steps the grid counts as one cell thick in that direction; the loops below
	// that start at 1 then find no Bottom or Back faces.
	const unsigned int ny = std::max(1u, unsigned(disc.m_ySteps.size()));
	const unsigned int nz = std::max(1u, unsigned(disc.m_zSteps.size()));
	const std::vector<Assignment> & assignments = project.assignments.m_assignments;
	VALLORN::Disc::AssignmentGrid grid;
	VALLORN::Disc::updateDiscAssignmentGrid(nx, ny, nz, assignments, project.materials.m_materialReferences, grid);

	// Compares the lower cell (ax, ay, az) with the upper cell (x, y, z) and records a face if
	// exactly one of them is air. The face is stored under the upper cell, from which the callers
	// also pass the side's assignment indices. Cells without a material make no face.
	auto examine = [&](unsigned int ax, unsigned int ay, unsigned int az, unsigned int x, unsigned int y, unsigned int z,
					   Assignment::location_t location, const std::set<unsigned int> & side) {
		const VALLORN::MaterialReference * a = grid.cell(ax, ay, az).m_material;
		const VALLORN::MaterialReference * b = grid.cell(x, y, z).m_material;
		if (a == nullptr || b == nullptr)
			return;
		const bool aAir = result.airMaterials.count(a->m_name) != 0;
		const bool bAir = result.airMaterials.count(b->m_name) != 0;
		if (aAir == bAir)
			return;
		AirMaterialBoundary f;
		f.location = location;
		f.x = x; f.y = y; f.z = z;
		f.airMaterial = aAir ? a->m_name : b->m_name;
		f.adjacentMaterial = aAir ? b->m_name : a->m_name;
		// A flag, so that a side with several bad indices gives one warning; the face itself is
		// still recorded.
		bool invalid = false;
		for (unsigned int i : side) {
			if (i >= assignments.size()) {
				invalid = true;
				continue;
			}
			const Assignment & s = assignments[i];
			if (s.m_type == Assignment::AT_ContactCondition
				&& std::find(f.contactConditions.begin(), f.contactConditions.end(), s.m_reference) == f.contactConditions.end())
				f.contactConditions.push_back(s.m_reference);
		}
		if (invalid)
			result.warnings.push_back("A side references an invalid assignment index.");
		result.boundaries.push_back(f);
	};
	// Each axis starts at 1 because a face needs a cell on its lower side. Three cells in x give
	// faces at x = 1 and x = 2, none on the outer boundary.
	for (unsigned int z = 0; z < nz; ++z)
		for (unsigned int y = 0; y < ny; ++y)
			for (unsigned int x = 1; x < nx; ++x)
				examine(x - 1, y, z, x, y, z, Assignment::AL_Left, grid.cell(x, y, z).m_left);
	for (unsigned int z = 0; z < nz; ++z)
		for (unsigned int y = 1; y < ny; ++y)
			for (unsigned int x = 0; x < nx; ++x)
				examine(x, y - 1, z, x, y, z, Assignment::AL_Bottom, grid.cell(x, y, z).m_bottom);
	for (unsigned int z = 1; z < nz; ++z)
		for (unsigned int y = 0; y < ny; ++y)
			for (unsigned int x = 0; x < nx; ++x)
				examine(x, y, z - 1, x, y, z, Assignment::AL_Back, grid.cell(x, y, z).m_back);
	// Built anew from all boundaries in result, including those that were there before the call,
	// as the groups' indices count from the start of that list.
	result.groups = groupAirMaterialBoundaries(result.boundaries);
}


AirMaterialBoundaryAnalysisResult analyzeAirMaterialBoundaries(const VALLORN::Project & project, VlrProjectHandler & handler) {
	AirMaterialBoundaryAnalysisResult result;
	std::set<std::string> used;
	for (const Assignment & a : project.assignments.m_assignments)
		if (a.m_type == Assignment::AT_Material && a.m_reference != "VOID")
			used.insert(a.m_reference);
	for (const VALLORN::MaterialReference & ref : project.materials.m_materialReferences) {
		if (used.count(ref.m_name) == 0)
			continue;
		// A file that cannot be read leaves a warning and its material counts as not air. The name
		// still goes into checkedMaterials, which keeps it from being reported as unknown below.
		try {
			MM::Material m;
			m.read(handler.replacePathPlaceholders(ref.m_filePath));
			if (m.m_identification.m_flags & MM::MaterialIdentification::AIR)
				result.airMaterials.insert(ref.m_name);
		}
		catch (KOR::Exception & ex) {
			result.warnings.push_back("Could not read material '" + ref.m_name + "': " + ex.what());
		}
		catch (std::exception & ex) {
			result.warnings.push_back("Could not read material '" + ref.m_name + "': " + ex.what());
		}
		result.checkedMaterials.push_back(ref.m_name);
	}
	for (const std::string & name : used)
		if (std::find(result.checkedMaterials.begin(), result.checkedMaterials.end(), name) == result.checkedMaterials.end())
			result.warnings.push_back("Material assignment references unknown material '" + name + "'.");
	// Must come after the loop over the references: the faces are judged by result.airMaterials
	// alone.
	findAirMaterialBoundaries(project, result);
	return result;
}
