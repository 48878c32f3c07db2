/*
 * Turns one interface definition into plottable series in four steps: read the location climate
 * file, expand the interface into detailed conditions, let its interface model fill those
 * conditions with data, then copy temperature and humidity out in display units. Each step needs
 * the result of the one before. The result vectors are written only after all checks have passed.
 */
#include "VlrIndoorClimatePreview.h"

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Physics.h>

#include <ZELM_ClimateDataLoader.h>

#include <VALLORN_ClimateModelData.h>
#include <VALLORN_Interface.h>
#include <VALLORN_InterfaceModelBase.h>
#include <VALLORN_Project.h>

#include "VlrProjectHandler.h"

using VALLORN::ClimateCond;

namespace {

const char * const FUNC_ID = "[VlrIndoorClimatePreview::compute]";
const char * const MSG_NO_FILE = QT_TRANSLATE_NOOP("VlrIndoorClimatePreview",
	"Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!");
const char * const MSG_NOT_HOURLY = "Expected hourly annual data in climate data file.";
const char * const MSG_COMPLETION = QT_TRANSLATE_NOOP("VlrIndoorClimatePreview", "Completing climate data has failed!");

QString tr(const char * text) {
	return QCoreApplication::translate("VlrIndoorClimatePreview", text);
}

} // namespace


bool VlrIndoorClimatePreview::compute(const VALLORN::Interface & iface, QString & message) {
	VlrProjectHandler & handler = VlrProjectHandler::instance();
	// Placeholders are resolved first, because the validity and existence tests need the real
	// path.
	const KOR::Path file = handler.replacePathPlaceholders(handler.project().init.climateDataFilePath);
	if (!file.isValid() || !file.exists()) {
		message = tr(MSG_NO_FILE);
		return false;
	}
	try {
		ZELM::ClimateDataLoader climate;
		climate.readClimateData(file, false);
		const std::vector<double> & outdoorT = climate.m_data[ZELM::ClimateDataLoader::CQ_TEMPERATURE];
		const std::vector<double> & outdoorRH = climate.m_data[ZELM::ClimateDataLoader::CQ_RELATIVE_HUMIDITY];
		// A file without 8760 hourly values is still accepted if it brings its own time points.
		if (outdoorT.size() != ZELM::ClimateDataLoader::HOURS_PER_YEAR && climate.m_dataTimePoints.empty())
			throw KOR::Exception(MSG_NOT_HOURLY, FUNC_ID);
		VALLORN::Interface target;
		std::vector<VALLORN::BoundaryCond> bcs;
		std::vector<ClimateCond> ccs;
		VALLORN::Interface::generateDetailedInterface(iface, target, bcs, ccs);
		if (target.interfaceModel() == nullptr ||
			!target.interfaceModel()->completeClimateData(ccs, &climate, false, VALLORN::ClimateDataExport()))
		{
			message = tr(MSG_COMPLETION);
			return false;
		}
		// Both pointers refer to elements of ccs, so ccs must not grow or shrink while they are in
		// use. If a type occurs twice, the last one counts.
		const ClimateCond * t = nullptr;
		const ClimateCond * rh = nullptr;
		for (const ClimateCond & cc : ccs) {
			if (cc.m_type == ClimateCond::C_Temperature)
				t = &cc;
			else if (cc.m_type == ClimateCond::C_RelativeHumidity)
				rh = &cc;
		}
		// The loops below index both series with one counter, so unequal lengths are refused.
		if (t == nullptr || rh == nullptr || t->m_data.size() != rh->m_data.size()) {
			message = tr(MSG_COMPLETION);
			return false;
		}
		const std::size_t n = t->m_data.size();
		m_days.resize(n);
		m_temperature.resize(n);
		m_relativeHumidity.resize(n);
		for (std::size_t i = 0; i < n; ++i) {
			// Seconds become days, kelvin becomes Celsius and a fraction becomes percent: 43200 s
			// gives 0.5 d, 293.15 K gives 20 C, 0.5 gives 50 %.
			m_days[i] = t->m_data.m_x[i] / 86400.0;
			m_temperature[i] = t->m_data.m_y[i] - 273.15;
			m_relativeHumidity[i] = rh->m_data.m_y[i] * 100;
		}
		// The generated series and the file may differ in length; 8761 generated and 8760 outdoor
		// values give 8760 pressure pairs.
		const std::size_t m = std::min(n, outdoorT.size());
		m_indoorVaporPressure.resize(m);
		m_outdoorVaporPressure.resize(m);
		for (std::size_t i = 0; i < m; ++i) {
			// Vapour pressure is saturation pressure times relative humidity. The indoor values
			// are already kelvin and fraction, while the file's are Celsius and percent and are
			// converted first.
			m_indoorVaporPressure[i] = KOR::saturationVaporPressure(t->m_data.m_y[i]) * rh->m_data.m_y[i];
			m_outdoorVaporPressure[i] = outdoorRH[i] / 100 * KOR::saturationVaporPressure(outdoorT[i] + 273.15);
		}
		return true;
	}
	catch (KOR::Exception & ex) {
		ex.writeMessageStackToError();
		message = QString::fromStdString(ex.what());
		return false;
	}
}
