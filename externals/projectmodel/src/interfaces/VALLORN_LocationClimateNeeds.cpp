/*	What an interface needs from the location climate data (see the header). */
#include "VALLORN_LocationClimateNeeds.h"

#include "VALLORN_BoundaryCond.h"
#include "VALLORN_ClimateCond.h"
#include "VALLORN_ClimateModelData.h"
#include "VALLORN_Interface.h"
#include "VALLORN_InterfaceModelBase.h"

namespace VALLORN {

namespace {

// Gathers the quantities from three sources into one ordered set: the climate data model of the
// interface, its ground climate type and the boundary conditions it refers to. A quantity found by
// several sources is kept once, and the set's order also fixes the order of the words in the text.
const BoundaryCond * firstNamed(const std::vector<BoundaryCond> & bcs, const std::string & name) {
	for (const BoundaryCond & bc : bcs)
		if (bc.m_name == name)
			return &bc;
	return nullptr;
}

bool hasClimateCondNamed(const std::vector<ClimateCond> & ccs, const std::string & name) {
	for (const ClimateCond & cc : ccs)
		if (cc.m_name == name)
			return true;
	return false;
}

/*! Plain words of the quantities that the location climate data supply. */
const char * quantityWords(int type) {
	switch (type) {
		case ClimateCond::C_Temperature :			return "outdoor air temperature";
		case ClimateCond::C_RelativeHumidity :		return "outdoor relative humidity";
		case ClimateCond::C_GasPressure :			return "air pressure";
		case ClimateCond::C_RainFluxHorizontal :	return "rain";
		case ClimateCond::C_WindDirection :			return "wind direction";
		case ClimateCond::C_WindVelocity :			return "wind speed";
		case ClimateCond::C_SWRadiationDirect :		return "direct solar radiation";
		case ClimateCond::C_SWRadiationDiffuse :	return "diffuse solar radiation";
		case ClimateCond::C_LWRadiationSkyEmission :return "long-wave sky radiation";
		default :									return "climate data";
	}
}

} // namespace


std::set<int> locationClimateNeeds(const Interface & iface, const std::vector<BoundaryCond> & bcs,
								   const std::vector<ClimateCond> & ccs)
{
	std::set<int> needs;
	const InterfaceModelBase * model = iface.interfaceModel();
	// A model that has not been set up holds no climate data model yet, so both pointers are
	// tested.
	if (model != nullptr && model->m_climateModelData != nullptr) {
		const std::set<int> q = model->m_climateModelData->locationClimateConds();
		needs.insert(q.begin(), q.end());
	}
	// the ground temperature after DIN 4108-3 follows the location's outdoor air temperature
	if (iface.m_climateTypeGround == Interface::CTG_GroundDIN4108_3_L1M)
		needs.insert(ClimateCond::C_Temperature);
	for (const std::string & ref : iface.m_bcReferences) {
		const BoundaryCond * bc = firstNamed(bcs, ref);
		if (bc == nullptr)
			continue;
		// The slot number is at once the position of the reference and the quantity it stands for.
		// A reference counts only when it equals the location reference of its own slot and no
		// climate condition bears that name.
		for (int slot = 0; slot < ClimateCond::NUM_C; ++slot) {
			const std::string & name = bc->m_ccReferences[slot];
			if (!name.empty() && name == ClimateCond::locationClimateReference(slot) && !hasClimateCondNamed(ccs, name))
				needs.insert(slot);
		}
		// Added whatever the climate references say, because the list of climate conditions is not
		// consulted here.
		if (bc->m_type == BoundaryCond::C_ShortWaveRadiation && bc->m_kind != BoundaryCond::K_ImposedFlux) {
			needs.insert(ClimateCond::C_SWRadiationDirect);
			needs.insert(ClimateCond::C_SWRadiationDiffuse);
		}
	}
	return needs;
}


std::string locationClimateNeedsText(const std::set<int> & quantities) {
	std::string text;
	std::size_t i = 0;
	for (int q : quantities) {
		// With three quantities, i = 1 gives ", " because 2 is not 3, and i = 2 gives " and "
		// because 3 equals 3. A single quantity gets no joiner, and an empty set gives an empty
		// text.
		if (i > 0)
			text += (i + 1 == quantities.size()) ? " and " : ", ";
		text += quantityWords(q);
		++i;
	}
	return text;
}

} // namespace VALLORN
