/*
 * Builds the project's heading table and, where there is one, the description below it. update()
 * finds the project through the report's actual type, collects the rows that have a text, sizes
 * the table to fit them and adds the items. The base class's update() comes last, so that it runs
 * with the items in place. Table and text frames are members because the items are given their
 * addresses.
 */
#include "VlrReportFrameProjectInfo.h"

#include <cassert>

#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

VlrReportFrameProjectInfo::VlrReportFrameProjectInfo(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_infoTable(false, QSize()),
	m_descriptionTitle(textDocument),
	m_descriptionText(textDocument)
{
}


void VlrReportFrameProjectInfo::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	// the location climate report is a Wendle::Report of its own with the project as well
	const VALLORN::Project * prj = nullptr;
	if (const VlrReportBase * r = dynamic_cast<const VlrReportBase *>(m_report))
		prj = r->m_project;
	else if (const VlrReportLocationClimate * r = dynamic_cast<const VlrReportLocationClimate *>(m_report))
		prj = r->m_project;
	// Without a project the base update still runs, but this frame adds no items.
	if (derivedSettings == nullptr || prj == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const Wendle::FormatTags tag = derivedSettings->m_captionFormatTag;
	const Wendle::FormatTags smaller = Wendle::smallerFormatTag(tag);

	struct Row { QString label; QString value; Wendle::FormatTags tag; };
	// The rows are collected before the table is sized, because empty texts are left out and the
	// row count depends on what remains.
	std::vector<Row> rows;
	// QT_TR_NOOP only marks the labels for translation; tr(t.second) in the loop translates them
	// when the row is made.
	const std::pair<VALLORN::Project::projectInfo_t, const char *> texts[] = {
		{VALLORN::Project::PI_ProjectName, QT_TR_NOOP("Project:")},
		{VALLORN::Project::PI_ConstructionID, QT_TR_NOOP("Variant:")},
		{VALLORN::Project::PI_UserName, QT_TR_NOOP("User:")},
		{VALLORN::Project::PI_Company, QT_TR_NOOP("Company:")}
	};
	for (const auto & t : texts) {
		const std::string & value = prj->projectInfo[t.first];
		if (!value.empty())
			rows.push_back(Row{tr(t.second), VlrReportFrameConventions::userText(value),
							   t.first == VALLORN::Project::PI_UserName || t.first == VALLORN::Project::PI_Company
							   ? smaller : tag});
	}

	// the table takes the whole width (this table's size is its columns and rows)
	m_infoTable.setColumnsRows(2, 2 + int(rows.size()));
	m_infoTable.setFixedColumnSizes(QVector<double>{25, 75});
	m_infoTable.setOuterFrameWidth(0);
	m_infoTable.setInnerFrameWidth(0);
	m_infoTable.setSpacing(0);
	m_infoTable.setMargin(0);
	m_infoTable.setBackgroundColor(Qt::white);
	m_infoTable.mergeCells(0, 0, 2, 1);
	m_infoTable.setCellText(0, 0, Wendle::htmlCaptionFormat(tr("Project data"), tag));
	m_infoTable.mergeCells(0, 1, 2, 1);
	m_infoTable.setCellText(0, 1, Wendle::htmlCaptionFormat(" ", tag));
	const double firstSpacing = m_report->spacing(m_report->m_spacing1);
	for (std::size_t i = 0; i < rows.size(); ++i) {
		// The offset of 2 skips the title and the spacer and must match the count given to
		// setColumnsRows().
		const int row = 2 + int(i);
		m_infoTable.setCellText(0, row, Wendle::htmlCaptionFormat(rows[i].label, rows[i].tag), Qt::AlignLeft);
		m_infoTable.setCellText(1, row, Wendle::htmlCaptionFormat(rows[i].value, rows[i].tag), Qt::AlignLeft);
		m_infoTable.cell(1, row).setLeftMargin(firstSpacing);
	}
	const double s = m_report->spacing(m_report->m_spacing3);
	addItem(new Wendle::ReportFrameItemTable(&m_infoTable, paintDevice, width, 3 * s, 0, false));

	const std::string & description = prj->projectInfo[VALLORN::Project::PI_Description];
	// An empty description drops its heading too, so that no title stands without a text.
	if (!description.empty()) {
		m_descriptionTitle.setText(QString("<h2>%1</h2>").arg(tr("Description")));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_descriptionTitle, paintDevice, width, s, 0, false));
		// the description is rich text the user wrote in the project's editor
		m_descriptionText.setText(QString::fromStdString(description));
		addItem(new Wendle::ReportFrameItemTextFrame(&m_descriptionText, paintDevice, width, s, 0, false));
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
