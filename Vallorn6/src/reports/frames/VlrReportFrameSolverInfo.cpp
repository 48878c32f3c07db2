/*
 * Prints a title and a two-column table of the calculation's settings. The balance module's name
 * drives two of the rows: calculationMethodText() turns the parts found in it into a phrase, and
 * the ice row needs both heat and moisture in it. update() needs a VlrReportBase with a project;
 * otherwise it adds nothing and just runs the base update.
 */
#include "VlrReportFrameSolverInfo.h"

#include <cassert>

#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitList.h>
#include <VALLORN_Project.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

// Tests for a part within the name, so one module name can match several parts; an empty name
// matches none.
bool hasPart(const std::string & module, const char * part) {
	return !module.empty() && KOR::nocaseFind(module, part) != std::string::npos;
}

} // namespace


VlrReportFrameSolverInfo::VlrReportFrameSolverInfo(Wendle::Report * report, QTextDocument * textDocument) :
	Wendle::ReportFrameBase(report, textDocument),
	m_titleFrame(textDocument),
	m_settingsTable(false, QSize())
{
}


// A single part gets a sentence of its own, while several are joined into a list in the fixed
// order heat, moisture, salt, VOC, air, whatever their order in the module's name.
QString VlrReportFrameSolverInfo::calculationMethodText(const std::string & balanceModule) {
	const bool heat = hasPart(balanceModule, "Heat");
	const bool moisture = hasPart(balanceModule, "Moisture");
	const bool salt = hasPart(balanceModule, "Salt");
	const bool pollutant = hasPart(balanceModule, "Pollutant");
	const bool air = hasPart(balanceModule, "Air");
	const int n = int(heat) + int(moisture) + int(salt) + int(pollutant) + int(air);
	if (n == 1) {
		if (heat)
			return tr("Pure thermal calculation");
		if (moisture)
			return tr("Pure hygric calculation");
		if (salt)
			return tr("Pure salt calculation");
		if (pollutant)
			return tr("Pure VOC calculation");
		// With n equal to 1 and the other four ruled out, the one part left is air.
		return tr("Pure air calculation");
	}
	const std::pair<bool, QString> parts[] = {
		{heat, tr("heat")}, {moisture, tr("moisture")}, {salt, tr("salt")}, {pollutant, tr("VOC")}, {air, tr("air")}
	};
	QString text;
	// r counts the parts still to come and picks the separator. For heat, moisture and air it
	// starts at 3: after heat it is 2 and adds a comma, after moisture it is 1 and adds "and",
	// which gives "heat, moisture and air calculation."
	int r = n;
	for (int k = 0; k < 5; ++k) {
		if (!parts[k].first)
			continue;
		text += parts[k].second;
		if (k == 4)
			break;
		--r;
		if (r > 1)
			text += ", ";
		else if (r == 1)
			text += tr(" and ");
	}
	return text + tr(" calculation.");
}


QString VlrReportFrameSolverInfo::durationText(double seconds) {
	const std::string unit = KOR::Time::fittingTimeUnit(seconds);
	double value = seconds;
	// convert() changes value in place, from seconds to the chosen unit: 5400 s with the unit "h"
	// becomes "1.50 h". The plain %1 below keeps the decimal point in any locale, unlike
	// VlrReportFrameConventions::number().
	KOR::UnitList::instance().convert(KOR::Unit("s"), KOR::Unit(unit), value);
	return QString("%1 %2").arg(value, 0, 'f', 2).arg(QString::fromStdString(unit));
}


void VlrReportFrameSolverInfo::update(QPaintDevice * paintDevice, double width) {
	VlrReportSettings * derivedSettings = dynamic_cast<VlrReportSettings *>(m_report->reportSettings());
	assert(derivedSettings != nullptr && "derivedSettings != nullptr");
	const VlrReportBase * report = dynamic_cast<const VlrReportBase *>(m_report);
	if (derivedSettings == nullptr || report == nullptr || report->m_project == nullptr) {
		Wendle::ReportFrameBase::update(paintDevice, width);
		return;
	}
	const VALLORN::Project & prj = *report->m_project;
	const double s = m_report->spacing(m_report->m_spacing3);

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Solver and project settings")));
	// the table follows its title as the project's description follows its title
	addItem(new Wendle::ReportFrameItemTextFrame(&m_titleFrame, paintDevice, width, s, 0, false));

	// a label column wide enough for "Calculation method" on one line
	VlrReportFrameConventions::prepareTable(m_settingsTable, *derivedSettings, 2, 5, 0, QVector<double>{30, 70});
	// The frame widths are cleared after prepareTable(), which brings in the template's settings.
	m_settingsTable.setOuterFrameWidth(0);
	m_settingsTable.setInnerFrameWidth(0);

	// The cells below fill rows 0 to 4, the five rows asked of prepareTable(); a further row needs
	// that count raised.
	const std::string & module = prj.init.balanceEquationModule;
	m_settingsTable.setCellText(0, 0, tr("Calculation method"), Qt::AlignLeft);
	m_settingsTable.setCellText(1, 0, calculationMethodText(module), Qt::AlignLeft);

	const KOR::Flag & ice = prj.init.flags[VALLORN::Init::F_UseIce];
	// The flag alone is not enough: with ice enabled but a module without moisture, the table says
	// that the ice model is switched off.
	const bool iceOn = hasPart(module, "Heat") && hasPart(module, "Moisture") && ice.isEnabled();
	m_settingsTable.setCellText(0, 1, tr("Ice:"), Qt::AlignLeft);
	m_settingsTable.setCellText(1, 1, iceOn ? tr("Ice model switched on") : tr("Ice model switched off"), Qt::AlignLeft);

	const KOR::IntegerParameter & startYear = prj.init.intPara[VALLORN::Init::IP_StartYear];
	const KOR::Parameter & start = prj.init.interval.m_para[VALLORN::Interval::P_Start];
	// An empty name marks a start parameter that is not set; the start is then offset 0 in the
	// start year.
	const KOR::Time startTime(startYear.m_value, start.m_name.empty() ? 0 : start.m_value);
	m_settingsTable.setCellText(0, 2, tr("Start time:"), Qt::AlignLeft);
	m_settingsTable.setCellText(1, 2, QString::fromStdString(startTime.toDateTimeFormat('.')), Qt::AlignLeft);

	m_settingsTable.setCellText(0, 3, tr("Project duration:"), Qt::AlignLeft);
	m_settingsTable.setCellText(1, 3, durationText(prj.init.interval.duration()), Qt::AlignLeft);

	// An invalid type has a text of its own, while a value outside the four cases leaves the cell
	// empty.
	QString dimension;
	switch (report->m_projectHelper.m_projectType) {
		case VlrReportProjectHelper::PT_1DX:		dimension = tr("1D in x direction"); break;
		case VlrReportProjectHelper::PT_1DY:		dimension = tr("1D in y direction"); break;
		case VlrReportProjectHelper::PT_2D:			dimension = tr("2D"); break;
		case VlrReportProjectHelper::PT_Invalid:	dimension = tr("Dimension not valid"); break;
		default: break;
	}
	m_settingsTable.setCellText(1, 4, dimension, Qt::AlignLeft);
	addItem(new Wendle::ReportFrameItemTable(&m_settingsTable, paintDevice, width, s, 0, false));
	Wendle::ReportFrameBase::update(paintDevice, width);
}
