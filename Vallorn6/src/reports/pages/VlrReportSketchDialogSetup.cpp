/*
 * Builds the set-up for a sketch dialog from a report: the project, the colour tables of the
 * report's project helper, and a readable quantity and unit text for each output whose quantity is
 * known.
 */
#include "VlrReportSketchDialogSetup.h"

#include <KOR_Exception.h>
#include <KOR_Quantity.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrSettings.h"

V2D::ConstructionViewSetup2D reportSketchDialogSetup(const VlrReportBase & report) {
	if (report.m_project == nullptr)
		return V2D::ConstructionViewSetup2D();
	V2D::ConstructionViewSetup2D setup(report.m_project, true);
	const VlrReportProjectHelper & h = report.m_projectHelper;
	setup.setInterfaceColors(h.m_interfaceColors);
	setup.setContactConditionColors(h.m_contactConditionColors);
	setup.setInitialConditionColors(h.m_initialConditionColors);
	setup.setFieldConditionColors(h.m_fieldConditionColors);
	setup.setOutputColors(h.m_outputColors);
	// The texts are keyed by output name, so of two outputs with the same name the later one's
	// texts remain.
	for (const VALLORN::OutputFile & o : report.m_project->outputs.files) {
		// The try block sits inside the loop so that an unknown quantity skips just its own output
		// and the remaining ones are still named.
		try {
			const KOR::Quantity & q = KOR::Quantity::firstQuantityWithName(VlrSettings::instance().m_quantityManager,
																		   o.m_quantity);
			const QString name = QString::fromStdString(o.m_name);
			// the quantity as a reader knows it, in the unit the output writes
			setup.m_outputQuantityTexts[name] = q.m_description.empty() ? QString::fromStdString(q.m_name)
																		  : QString::fromStdString(q.m_description);
			// The output's own unit wins; only an output without one shows the default unit of its
			// quantity.
			setup.m_outputUnitTexts[name] = QString::fromStdString(o.m_unit.empty() ? q.m_unit.name() : o.m_unit);
		}
		catch (KOR::Exception &) {
			// a quantity the program does not know: the output keeps no names
		}
	}
	return setup;
}
