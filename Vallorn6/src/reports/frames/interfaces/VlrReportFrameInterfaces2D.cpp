/*
 * Fills the frame with a numbered table of the assigned interfaces, followed by a heading, a
 * sketch and a description for each. The constructor fixes the names and their numbers once, while
 * update() looks the names up in the project on each call, so types and colours follow the
 * project's current state. Table row, heading and sketch of an interface share the number k.
 * Headings and description helpers are kept as members because the frame's items are given
 * pointers into them.
 */
#include "VlrReportFrameInterfaces2D.h"

#include <cassert>

#include <V2D_ReportFrameItemConstruction2DView.h>
#include <VALLORN_Assignment.h>
#include <VALLORN_Interface.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"
#include "VlrReportSketchHelpers.h"

// With a report that is not a VlrReportBase the name list stays empty, and update() then adds no
// items.
VlrReportFrameInterfaces2D::VlrReportFrameInterfaces2D(Wendle::Report * report, QTextDocument * textDocument) :
	VlrReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_messageFrame(textDocument),
	m_interfaceTable(true, QSize())
{
	if (const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(report))
		m_interfaceNames = assignedReferenceNames(r->m_projectHelper.m_assignments, VALLORN::Assignment::AT_Interface);
	// Entry k - 1 holds the number k, so three names give 1, 2, 3; update() reads this list once
	// per sketch and needs an entry for each name.
	for (int k = 1; k <= m_interfaceNames.size(); ++k)
		m_numbersInFrame.push_back(k);
}


QString VlrReportFrameInterfaces2D::typeText(int interfaceType) {
	switch (interfaceType) {
		case VALLORN::Interface::IT_EngineeringIndoor:	return tr("Engineering indoor");
		case VALLORN::Interface::IT_EngineeringOutdoor:	return tr("Engineering outdoor");
		case VALLORN::Interface::IT_Detailed:			return tr("Detailed");
		case VALLORN::Interface::IT_External:			return tr("External FMU");
		default:										return tr("Unknown");
	}
}


void VlrReportFrameInterfaces2D::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * settings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(settings != nullptr && "settings != nullptr");
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	m_interfaceHeadingFrames.clear();
	m_interfaceHelpers.clear();
	// Without NDEBUG the assert above stops on missing settings; with it, this check leaves the
	// frame without new items.
	if (settings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VALLORN::Project & project = *report->m_project;
	const double s = m_report->spacing(m_report->m_spacing2);
	// The first interface with the name wins. The pointer leads into the project's own list, and
	// null means that an assigned name has no interface there.
	const auto interfaceNamed = [&project](const QString & name) -> const VALLORN::Interface * {
		for (const VALLORN::Interface & i : project.conditions.interfaces)
			if (QString::fromStdString(i.m_name) == name)
				return &i;
		return nullptr;
	};

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Interfaces")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 3 * s, false));
	const int n = m_interfaceNames.size();
	if (n == 0) {
		m_messageFrame.setText(tr("No interfaces assigned."));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_messageFrame, paintDevice, width, s, 0, false));
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const V2D::ColorMap & colors = report->m_projectHelper.m_interfaceColors;
	// Row 0 holds the headings, so interface k sits in row k: three interfaces need four rows.
	// Column 1 has no heading and carries only the sketch colour.
	VlrReportFrameConventions::prepareTable(m_interfaceTable, *settings, 4, n + 1, 1, QVector<double>{8, 6, 56, 30});
	m_interfaceTable.setCellText(0, 0, tr("<b>Nr.</b>"), Qt::AlignCenter);
	m_interfaceTable.setCellText(2, 0, tr("<b>Name</b>"), Qt::AlignCenter);
	m_interfaceTable.setCellText(3, 0, tr("<b>Type</b>"), Qt::AlignCenter);
	for (int k = 1; k <= n; ++k) {
		const QString & name = m_interfaceNames[k - 1];
		m_interfaceTable.setCellText(0, k, QString::number(k), Qt::AlignCenter);
		// A name without a colour entry leaves its cell as prepared; find() also avoids adding an
		// entry to the map.
		const auto c = colors.find(name);
		if (c != colors.end())
			m_interfaceTable.cell(1, k).setBackgroundColor(c->second);
		m_interfaceTable.setCellText(2, k, VlrReportFrameConventions::userText(name), Qt::AlignLeft);
		if (const VALLORN::Interface * iface = interfaceNamed(name))
			m_interfaceTable.setCellText(3, k, typeText(iface->m_type), Qt::AlignLeft);
	}
	addItem(new Wendle::ReportFrameItemTable(&m_interfaceTable, paintDevice, width, 2 * s, 0, true));

	for (int k = 1; k <= n; ++k) {
		const QString & name = m_interfaceNames[k - 1];
		// Held by pointer, so that a growing vector does not move the text frames already handed
		// to items.
		m_interfaceHeadingFrames.emplace_back(new Wendle::TextFrame(m_textDocument));
		m_interfaceHeadingFrames.back()->setText(QString("<h3>%1</h3>")
			.arg(tr("Nr. %1 - %2").arg(k).arg(VlrReportFrameConventions::userText(name))));
		addItem(new Wendle::ReportFrameItemTextFrame(m_interfaceHeadingFrames.back().get(), paintDevice, width, s,
													 2 * s, false));
		const int number = m_numbersInFrame[std::size_t(k - 1)];
		V2D::ConstructionViewSetup2D setup = report->constructionViewSetup2D(settings, RF_Interfaces, number);
		setup.setInterfaceColors(greyedColorMap(colors, name));
		// Runs only for a sketch that has no settings stored under its number; the greyed colour
		// map above is set in both cases.
		if (!settings->hasSketchSetting(RF_Interfaces, number))
			setupInterfaceColors(setup, colors, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(setup, paintDevice, width, s, 0, false));
		// An assigned name missing from the project still gets its heading and sketch, only no
		// description.
		if (const VALLORN::Interface * iface = interfaceNamed(name)) {
			m_interfaceHelpers.emplace_back(new VlrReportFrameInterfaceHelper(m_report, m_textDocument));
			m_interfaceHelpers.back()->update(*iface, *this, paintDevice, width, true);
		}
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
