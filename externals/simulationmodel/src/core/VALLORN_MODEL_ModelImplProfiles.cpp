/*	The profile set-up record of the model: what a monitoring program reads to draw the
	current profiles of a one-dimensional construction.
*/
#include "VALLORN_MODEL_ModelImpl.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_Quantity.h>

namespace VALLORN_MODEL {

namespace {

/*! STATE slot of a quantity, -1 when no module of the model provides it (or before the
	quantity set-up).
*/
std::int32_t stateSlot(const ModelImpl & model, const char * name) {
	try {
		return static_cast<std::int32_t>(model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::QT_STATE, name)));
	}
	catch (KOR::Exception &) {
		return -1;
	}
}

} // namespace


void ModelImpl::setupProfiles() {
	ProfileSetup & p = profileSetup;
	p.profiles.clear();
	p.endTime = endTime();
	p.elementStates = &elementStates;
	p.temperatureIndex = stateSlot(*this, "Temperature");
	p.relativeHumidityIndex = stateSlot(*this, "RelativeHumidity");
	p.moistureMassDensityIndex = stateSlot(*this, "MoistureMassDensity");
	p.vaporPressureIndex = stateSlot(*this, "VaporPressure");
	p.overhygroscopicWaterIndex = stateSlot(*this, "OverhygroscopicWaterMassDensity");

	// gridDimension(): 0 one-, 1 two-, 2 three-dimensional; a one-dimensional grid runs along
	// y when it has a single column
	switch (gridDimension()) {
		case 0 :	p.geometryType = (usedExtentX == 1 && usedExtentY > 1) ? ProfileSetup::GT_1D_Y
																		   : ProfileSetup::GT_1D_X; break;
		case 1 :	p.geometryType = ProfileSetup::GT_2D; break;
		default :	p.geometryType = ProfileSetup::GT_3D; break;
	}
	if (p.geometryType != ProfileSetup::GT_1D_X && p.geometryType != ProfileSetup::GT_1D_Y)
		return;
	const bool alongX = p.geometryType == ProfileSetup::GT_1D_X;

	// the elements in the order of their grid index along the construction
	std::vector<const ElementData *> order;
	order.reserve(elements.size());
	for (const ElementData & e : elements)
		order.push_back(&e);
	std::sort(order.begin(), order.end(), [alongX](const ElementData * a, const ElementData * b) {
		return alongX ? a->i < b->i : a->j < b->j;
	});

	// a void cell (a gap in the grid index) ends a profile
	int lastIndex = 0;
	for (const ElementData * e : order) {
		const int gridIndex = alongX ? e->i : e->j;
		if (p.profiles.empty() || gridIndex != lastIndex + 1) {
			p.profiles.emplace_back();
			p.profiles.back().weights.assign(elements.size(), 0.0);
		}
		ProfileSetup::ProfileDefinition & def = p.profiles.back();
		def.coordinates.push_back(alongX ? e->x : e->y);
		def.elementIndices.push_back(static_cast<unsigned int>(e->n));
		def.weights[static_cast<std::size_t>(e->n)] = alongX ? e->dx : e->dy;
		lastIndex = gridIndex;
	}
}


} // namespace VALLORN_MODEL
