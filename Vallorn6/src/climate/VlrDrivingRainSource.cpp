/*
 * Builds the driving rain text by following each boundary condition's horizontal and normal rain
 * references to the climate condition of that name. A reference that matches no climate condition
 * adds nothing.
 */
#include "VlrDrivingRainSource.h"

#include <QCoreApplication>
#include <QStringList>

#include <VALLORN_Project.h>

namespace VlrDrivingRainSource {

QString text(const VALLORN::Project & project) {
	using VALLORN::ClimateCond;
	QStringList parts;
	for (const VALLORN::BoundaryCond & bc : project.conditions.boundaryConditions)
		for (int c : { ClimateCond::C_RainFluxHorizontal, ClimateCond::C_RainFluxNormal }) {
			const std::string & ref = bc.m_ccReferences[c];
			if (ref.empty())
				continue;
			for (const ClimateCond & cc : project.conditions.climateConditions) {
				if (cc.m_name != ref)
					continue;
				const std::string file = cc.m_filename.str().empty() ? std::string() : cc.m_filename.filename().str();
				const QString fileText = file.empty()
					? QCoreApplication::translate("VlrDrivingRainSource", "no file")
					: QCoreApplication::translate("VlrDrivingRainSource", "file %1").arg(QString::fromStdString(file));
				const QString part = QCoreApplication::translate("VlrDrivingRainSource", "Driving rain from climate condition '%1' (%2)")
										 .arg(QString::fromStdString(cc.m_name), fileText);
				// Horizontal and normal rain, or several boundary conditions, often share one
				// climate condition; it is listed once.
				if (!parts.contains(part))
					parts << part;
				// Names are taken as unique: the first match ends the search.
				break;
			}
		}
	return parts.join("; ");
}

} // namespace VlrDrivingRainSource
