/*
 * Builds the initial-condition part of a 1D report as a list of items added to the frame. update()
 * clears the previous content, writes the project defaults into a small table, then finds the
 * condition that each assignment names and gives the pair to a new helper, which appends its own
 * items to the same frame. Items receive the addresses of text frames and tables owned by this
 * object or by its helpers, so clearItems() has to run before clearHelpers(). The base class
 * update() is called last, once the item list is complete.
 */
#include "VlrReportFrameInitialCondition1D.h"

#include <cassert>

#include <KOR_Exception.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportNotConvertible.h"
#include "VlrReportSettings.h"

namespace {

/*! The parameter in the unit, fixed with one decimal, into the format; a unit that does not
	convert gives the stored value with "(not convertible)" and a log entry.
*/
QString defaultValueText(const KOR::Parameter & p, const char * unit, const QString & format) {
	try {
		return VlrReportFrameConventions::number(format, p.get_value(KOR::Unit(unit)), 1);
	}
	catch (KOR::Exception & ex) {
		// The exception ends here, so a unit that does not convert changes one cell and the rest
		// of the frame is still built.
		VlrReportNotConvertible::log(ex);
		return VlrReportNotConvertible::parameterText(p);
	}
}

} // namespace


VlrReportFrameInitialCondition1D::VlrReportFrameInitialCondition1D(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_defaultHeadingFrame(textDocument),
	m_defaultTable(true, QSize())
{
}


VlrReportFrameInitialCondition1D::~VlrReportFrameInitialCondition1D() {
	// Members are destroyed before the base class part runs its destructor; items left until then
	// would outlive the frames and tables they point to.
	clearItems();
	clearHelpers();
}


void VlrReportFrameInitialCondition1D::clearHelpers() {
	m_helpers.clear();
}


void VlrReportFrameInitialCondition1D::update(QPaintDevice * paintDevice, double width) {
	// the items of a previous update show the helpers' tables: they go first
	clearItems();
	clearHelpers();
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	VlrReportBase * report = dynamic_cast<VlrReportBase *>(m_report);
	// Where assert() is compiled out, this branch handles wrong settings or report types and an
	// absent project: the frame stays without items, but the base class still gets its update.
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VALLORN::Project & prj = *report->m_project;
	const double s = m_report->spacing(m_report->m_spacing2);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Initial conditions")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	m_defaultHeadingFrame.setText(QString("<h3>%1</h3>").arg(tr("Default setting for whole construction")));
	addItem(new Wendle::ReportFrameItemTextFrame(&m_defaultHeadingFrame, paintDevice, width, s, 0, false));

	VlrReportFrameConventions::prepareTable(m_defaultTable, *derivedSettings, 2, 2, 1, QVector<double>{45, 55});
	const KOR::Parameter * defaults = prj.init.defaultInitialConditions;
	// Cells are addressed column first, then row: (1, 0) holds the temperature value and (0, 1)
	// the humidity caption.
	m_defaultTable.setCellText(0, 0, tr("Temperature"), Qt::AlignLeft);
	m_defaultTable.setCellText(1, 0, defaultValueText(defaults[VALLORN::Init::DIC_DefaultTemperature], "C",
													  QString::fromUtf8("%L1 \xc2\xb0" "C")), Qt::AlignLeft);
	m_defaultTable.setCellText(0, 1, tr("Relative humidity"), Qt::AlignLeft);
	m_defaultTable.setCellText(1, 1, defaultValueText(defaults[VALLORN::Init::DIC_DefaultRelativeHumidity], "%", "%L1 %"),
							   Qt::AlignLeft);
	addItem(new Wendle::ReportFrameItemTable(&m_defaultTable, paintDevice, width, s, s, true));

	// every assignment on its own, in the order of the assignments
	const std::vector<VALLORN::InitialCond> & conditions = prj.conditions.initialConditions;
	for (const VALLORN::Assignment & a : report->m_projectHelper.m_assignments[VALLORN::Assignment::AT_InitialCondition]) {
		if (a.m_reference.empty())
			continue;
		const VALLORN::InitialCond * condition = nullptr;
		for (const VALLORN::InitialCond & c : conditions)
			if (c.m_name == a.m_reference) {
				// With duplicate names the first condition in the project's list wins.
				condition = &c;
				break;
			}
		// A reference that names no condition is passed over without an entry in the frame.
		if (condition == nullptr)
			continue;
		// The vector holds pointers, so a helper keeps its address when the vector grows and the
		// items added earlier still point to valid tables.
		m_helpers.emplace_back(new VlrReportFrameInitialConditionHelper(report, m_textDocument));
		// The empty number selects the heading without a number.
		m_helpers.back()->update(*condition, a, this, paintDevice, width, true, QString());
	}
	Wendle::ReportFrameBase::update(paintDevice, width);
}
