#include "VlrReportConstructionTables.h"

#include <cmath>
#include <limits>

#include <QCoreApplication>

#include <KOR_Exception.h>
#include <MM_Material.h>
#include <VALLORN_Project.h>
#include <Wendle_DisplayUnit.h>

#include "VlrReportBase.h"
#include "VlrReportFrameConventions.h"
#include "VlrReportSettings.h"

namespace {

/*! A material parameter that is set, converted and scaled, right-aligned; else nothing. */
void setParameterCell(Wendle::Table & table, int column, int row, const KOR::Parameter & para, const char * unit,
					  double factor, int decimals)
{
	if (para.m_name.empty())
		return;
	const double value = unit == nullptr ? para.valueInIOUnit() : para.get_value(unit);
	VlrReportFrameConventions::setNumberCell(table, column, row,
											 VlrReportFrameConventions::number("%L1", value * factor, decimals));
}

/*! Gas constant of water vapour in J/kgK, density of liquid water in kg/m3 and the reference
	temperature in K of the moisture content at 80 % relative humidity, as the material
	editor defines it.
*/
const double R_VAPOR = 461.89;
const double RHO_WATER = 1000;
const double T_THETA_80 = 296.15;

} // namespace


double VlrReportConstructionTables::theta80(const MM::Material & material) {
	const KOR::Parameter & given = material.m_paraStorage[MM::Material::MP_THETA_80];
	if (!given.m_name.empty())
		return given.get_value("m3/m3");
	try {
		// the storage function of a copy: the preparation scales and sets its own section
		MM::MoistureStorage storage = material.m_moistureStorage;
		storage.prepareCalculation(material, true);
		if (!storage.hasStorageFunction())
			return std::numeric_limits<double>::quiet_NaN();
		// Kelvin's law: the liquid pressure in equilibrium with 80 % relative humidity
		const double pl80 = std::log(0.8) * RHO_WATER * R_VAPOR * T_THETA_80;
		const double theta = storage.Thetal_pl(pl80, T_THETA_80);
		return std::isfinite(theta) ? theta : std::numeric_limits<double>::quiet_NaN();
	}
	catch (KOR::Exception &) {
		return std::numeric_limits<double>::quiet_NaN();
	}
}


void VlrReportConstructionTables::fillMaterialsTable(Wendle::Table & table, const VlrReportSettings & settings,
													 const VlrReportBase & report, const char * context)
{
	auto tr = [context](const char * text) { return QCoreApplication::translate(context, text); };
	const VlrReportProjectHelper & helper = report.m_projectHelper;
	const std::set<std::string> & names = helper.m_usedMaterials;
	// both the names and the units are header rows: a page break then keeps them together
	// above the first material and repeats both above the rest
	VlrReportFrameConventions::prepareTable(table, settings, 8, int(names.size()) + 2, 2,
											// the water uptake coefficient with five decimals and its unit need more room than the
											// name column needs, mu less
											QVector<double>{5, 31, 10, 10, 8, 16, 10, 10});
	VlrReportFrameConventions::setBorderRow(table, settings, 1);
	const QString header[] = {QString(), tr("<b>Name</b>"), tr("<b>&lambda;</b>"), tr("<b>&rho;</b>"), tr("<b>&mu;</b>"),
							  tr("<b>Aw</b>"), tr("<b>w80</b>"), tr("<b>wsat</b>")};
	// the units as the reader writes them ("W/(m·K)", "kg/(m²·s½)", "–" for mu)
	const char * const units[] = {"", "", "W/mK", "kg/m3", "-", "kg/m2s05", "kg/m3", "kg/m3"};
	for (int c = 0; c < 8; ++c) {
		VlrReportFrameConventions::setHeaderCell(table, c, 0, header[c]);
		const QString unit = QString::fromUtf8(units[c]);
		table.setCellText(c, 1, unit.isEmpty() ? unit : Wendle::displayUnit(unit).toHtmlEscaped(), Qt::AlignCenter);
		// a unit broken after its slash reads as two
		table.cell(c, 1).setKeepOnOneLine(true);
	}

	const std::vector<VALLORN::MaterialReference> & refs = report.m_project->materials.m_materialReferences;
	int row = 2;
	for (const std::string & name : names) {
		table.setCellText(1, row, VlrReportFrameConventions::userText(name), Qt::AlignLeft);
		QColor colour(Qt::black);
		for (const VALLORN::MaterialReference & r : refs)
			if (r.m_name == name) {
				colour = QColor(r.m_color.m_red, r.m_color.m_green, r.m_color.m_blue);
				break;
			}
		table.cell(0, row).setBackgroundColor(colour);
		// the analysis has read every material file it could; the others leave the values empty
		const auto m = helper.m_materials.find(name);
		if (m != helper.m_materials.end()) {
			const MM::Material & mat = m->second;
			try {
				setParameterCell(table, 2, row, mat.m_paraTransport[MM::Material::MP_LAMBDA], "W/mK", 1, 4);
				setParameterCell(table, 3, row, mat.m_paraStorage[MM::Material::MP_RHO], "kg/m3", 1, 1);
				setParameterCell(table, 4, row, mat.m_paraTransport[MM::Material::MP_MEW], nullptr, 1, 1);
				setParameterCell(table, 5, row, mat.m_paraTransport[MM::Material::MP_AW], nullptr, 1, 5);
				// no shipped material stores w80: it comes from the storage function
				const double w80 = theta80(mat);
				if (std::isfinite(w80))
					VlrReportFrameConventions::setNumberCell(table, 6, row,
															 VlrReportFrameConventions::number("%L1", w80 * 1000, 1));
				setParameterCell(table, 7, row, mat.m_paraStorage[MM::Material::MP_THETA_EFF], "m3/m3", 1000, 1);
			}
			catch (KOR::Exception &) {
				// a value that does not convert ends this material's row
			}
		}
		++row;
	}
}


void VlrReportConstructionTables::fillLocationTable(Wendle::Table & table, const VlrReportSettings & settings,
													const VlrReportBase & report, const char * context)
{
	auto tr = [context](const char * text) { return QCoreApplication::translate(context, text); };
	const ZELM::ClimateDataLoader & climate = report.m_projectHelper.m_climateData;
	Wendle::TablePrepare prepare = settings.m_tablePrepare.get(1, 1, 0, 100);
	prepare.m_outerFrameWidth = 0;
	prepare.m_innerFrameWidth = 0;
	if (climate.m_data[0].empty()) {
		table.set(prepare);
		table.setCellText(0, 0, tr("No location data are set."), Qt::AlignLeft);
		return;
	}
	prepare.m_columns = 2;
	prepare.m_rows = 3;
	table.set(prepare);
	table.setFixedColumnSizes(QVector<double>{25, 75});
	table.setCellText(0, 0, tr("Country:"), Qt::AlignLeft);
	table.setCellText(1, 0, VlrReportFrameConventions::userText(climate.m_country), Qt::AlignLeft);
	table.setCellText(0, 1, tr("Town:"), Qt::AlignLeft);
	table.setCellText(1, 1, VlrReportFrameConventions::userText(climate.m_city), Qt::AlignLeft);
	table.setCellText(0, 2, tr("Remarks:"), Qt::AlignLeft);
	table.setCellText(1, 2, VlrReportFrameConventions::userText(climate.m_comment), Qt::AlignLeft);
}
