/*
 * Builds the two-dimensional construction page as a fixed sequence of report items: sketch,
 * materials, interfaces, location. Texts and tables are members that are filled first and then
 * passed by address to the items. Unlike the 1D frame, which describes the two ends of a
 * construction, the interfaces table has a row for each interface of the project, with its colour
 * from the project helper as the link to the sketch. The base class update follows once the items
 * are added.
 */
#include "VlrReportFrameConstruction2D.h"

#include <cassert>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportConstructionTables.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

VlrReportFrameConstruction2D::VlrReportFrameConstruction2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_sketchHelper(dynamic_cast<VlrReportBase *>(report), textDocument, 1),
	m_interfacesTitle(textDocument),
	m_interfacesTable(true, QSize()),
	m_locationTitle(textDocument),
	m_locationTable(true, QSize()),
	m_materialsTitle(textDocument),
	m_materialsTable(true, QSize())
{
	// The number is asked from the helper, not written a second time, so that the list in the base
	// class and the sketch cannot disagree. This one entry also matches the fixed sketchCount() of
	// 1.
	m_numbersInFrame.push_back(m_sketchHelper.numberInFrame());
}


void VlrReportFrameConstruction2D::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	// The test also covers builds in which assert() is compiled out: with no project, or a report
	// or settings of another class, the frame adds nothing of its own.
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VlrReportSettings & settings = *derivedSettings;
	const VALLORN::Project & prj = *report->m_project;
	const double a = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Construction sketch")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, a, 3 * a, false));
	m_sketchHelper.update(this, paintDevice, width, true);

	m_materialsTitle.setText(QString("<h2>%1</h2>").arg(tr("Materials")));
	// The context must be this class's name, as the shared function translates the column headings
	// with it.
	VlrReportConstructionTables::fillMaterialsTable(m_materialsTable, settings, *report, "VlrReportFrameConstruction2D");
	addItem(new Wendle::ReportFrameItemTextFrame(&m_materialsTitle, paintDevice, width, a, 0, false));
	// splittable, so that the heading above never stays alone at the foot of a page
	addItem(new Wendle::ReportFrameItemTable(&m_materialsTable, paintDevice, width, 3 * a, 0, true));

	// every interface of the project, also those not assigned
	const std::vector<VALLORN::Interface> & interfaces = prj.conditions.interfaces;
	m_interfacesTitle.setText(QString("<h2>%1</h2>").arg(tr("Interfaces (boundary conditions)")));
	// The extra row is the header: three interfaces give four rows, and a project without
	// interfaces shows the header alone.
	VlrReportFrameConventions::prepareTable(m_interfacesTable, settings, 4, int(interfaces.size()) + 1, 1,
											QVector<double>{5, 15, 40, 40});
	VlrReportFrameConventions::setBorderRow(m_interfacesTable, settings, 0);
	// Column 0 gets no heading, as it carries only the colour of the interface.
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 1, 0, tr("<b>Position</b>"));
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 2, 0, tr("<b>Name</b>"));
	VlrReportFrameConventions::setHeaderCell(m_interfacesTable, 3, 0, tr("<b>Type</b>"));
	const std::map<QString, QColor> & colours = report->m_projectHelper.m_interfaceColors;
	int row = 1;
	for (const VALLORN::Interface & i : interfaces) {
		// Declared inside the loop so that each interface starts with empty texts; a case that
		// sets only one of them, such as the external one, cannot show the position of the row
		// before.
		QString position, type;
		switch (i.m_type) {
			case VALLORN::Interface::IT_EngineeringIndoor:
				position = tr("inside");
				type = tr("engineering indoor");
				break;
			case VALLORN::Interface::IT_EngineeringOutdoor:
				position = tr("outside");
				type = tr("engineering outdoor");
				break;
			case VALLORN::Interface::IT_Detailed:
				if (i.m_otherSideType == VALLORN::Interface::OS_SideIndoor)
					position = tr("inside");
				else if (i.m_otherSideType == VALLORN::Interface::OS_SideOutdoor)
					position = tr("outside");
				type = tr("detailed");
				break;
			case VALLORN::Interface::IT_External:
				type = tr("external FMU");
				break;
			default:
				break;
		}
		const QString name = QString::fromStdString(i.m_name);
		// The lookup uses the unchanged name, the key of the colour map, while userText() is
		// applied only for display. An interface without an entry keeps the cell's background as
		// it is.
		const auto c = colours.find(name);
		if (c != colours.end())
			m_interfacesTable.cell(0, row).setBackgroundColor(c->second);
		m_interfacesTable.setCellText(1, row, position, Qt::AlignCenter);
		m_interfacesTable.setCellText(2, row, VlrReportFrameConventions::userText(name), Qt::AlignLeft);
		m_interfacesTable.setCellText(3, row, type, Qt::AlignLeft);
		// Advances for every interface, whatever its type, which keeps the rows in step with the
		// count given to prepareTable().
		++row;
	}
	addItem(new Wendle::ReportFrameItemTextFrame(&m_interfacesTitle, paintDevice, width, a, 0, false));
	addItem(new Wendle::ReportFrameItemTable(&m_interfacesTable, paintDevice, width, 2 * a, 0, true));

	m_locationTitle.setText(QString("<h2>%1</h2>").arg(tr("Location settings")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_locationTitle, paintDevice, width, a, 3 * a, false));
	VlrReportConstructionTables::fillLocationTable(m_locationTable, settings, *report, "VlrReportFrameConstruction2D");
	addItem(new Wendle::ReportFrameItemTable(&m_locationTable, paintDevice, width, a, 0, true));
	Wendle::ReportFrameBase::update(paintDevice, width);
}
