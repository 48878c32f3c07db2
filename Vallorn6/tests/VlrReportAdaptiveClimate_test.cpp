/*	The adaptive indoor climate helpers of the interface frames: parameter tables and
	characteristic curves against the standards' values, and the items they add to a frame
	with and without a usable location climate.
*/
#include <QImage>
#include <QPainter>

#include <KOR_Flag.h>
#include <KOR_Parameter.h>
#include <VALLORN_Interface.h>
#include <VALLORN_KeywordList.h>
#include <VALLORN_Project.h>
#include <Wendle_ReportFrame.h>

#include <VallornGuiTestSupport.h>

#include "VlrProjectTestSupport.h"
#include "VlrReportFrameAdaptiveWTA2025IndoorClimateHelper.h"
#include "VlrReportFrameAdaptiveWTAIndoorClimateHelper.h"
#include "VlrReportKinds.h"
#include "VlrReportSettings.h"

using namespace VlrProjectTest;
using VALLORN::Interface;

namespace {

Interface indoor(Interface::climateTypeIndoor_t type, Interface::indoorWTAType_t load) {
	Interface i;
	i.m_name = "Inside";
	i.m_type = Interface::IT_EngineeringIndoor;
	i.m_climateTypeIndoor = type;
	i.m_indoorWTAType = load;
	return i;
}

void setPara(Interface & i, Interface::para_t p, double value, const char * unit) {
	i.m_para[p].set(VALLORN::KeywordList::Keyword("Interface::para_t", p), value, unit);
}

QString value(const std::vector<std::pair<QString, QString>> & rows, const QString & label) {
	for (const auto & r : rows)
		if (r.first == label)
			return r.second;
	return "(none)";
}

/*! A frame that only collects what the helpers add. */
class CollectingFrame : public Wendle::ReportFrameBase {
public:
	using Wendle::ReportFrameBase::ReportFrameBase;
};

} // namespace


TEST(AdaptiveIndoorClimate, isoWTATableAndCurvesByLoadClass) {
	const Interface i = indoor(Interface::CTI_IndoorWTA, Interface::WTA_IndoorWTANormalp5Load);
	const auto rows = VlrReportFrameAdaptiveWTAIndoorClimateHelper::tableRows(i);
	ASSERT_EQ(rows.size(), 8u);
	EXPECT_EQ(rows[1].first, QString("Normal moisture load +5%RH (assessment)"));
	EXPECT_EQ(value(rows, "Upper temperature"), QString("25.0 °C"));
	EXPECT_EQ(value(rows, "Lower relative humidity"), QString("35.0 %"));
	const VlrCharacteristicCurve t = VlrReportFrameAdaptiveWTAIndoorClimateHelper::temperatureCurve(i);
	EXPECT_EQ(t.x, (std::vector<double>{-10, 10, 20, 25}));
	EXPECT_EQ(t.y, (std::vector<double>{20, 20, 25, 25}));
	// the humidity rises from -10 C to 20 C, as the data model computes it
	const VlrCharacteristicCurve rh = VlrReportFrameAdaptiveWTAIndoorClimateHelper::humidityCurve(i);
	EXPECT_EQ(rh.x, (std::vector<double>{-10, 20, 25}));
	EXPECT_EQ(rh.y, (std::vector<double>{35, 65, 65}));
	EXPECT_EQ(VlrReportFrameAdaptiveWTAIndoorClimateHelper::humidityCurve(indoor(Interface::CTI_IndoorWTA,
			  Interface::WTA_IndoorWTALowLoad)).y, (std::vector<double>{25, 55, 55}));
}

TEST(AdaptiveIndoorClimate, userDefinedLoadInStoredUnits) {
	Interface i = indoor(Interface::CTI_IndoorWTA, Interface::WTA_IndoorWTAUserData);
	setPara(i, Interface::P_WTALowTemperature, 293.15, "K");
	setPara(i, Interface::P_WTAHighTemperature, 298.15, "K");
	setPara(i, Interface::P_WTALowRelativeHumidity, 0.4, "---");
	setPara(i, Interface::P_WTAHighRelativeHumidity, 0.6, "---");
	const auto rows = VlrReportFrameAdaptiveWTAIndoorClimateHelper::tableRows(i);
	EXPECT_EQ(rows[1].first, QString("Userd defined moisture load"));
	EXPECT_EQ(value(rows, "Upper temperature"), QString("25.0 °C"));
	EXPECT_EQ(value(rows, "Lower temperature"), QString("20.0 °C"));
	EXPECT_EQ(value(rows, "Upper relative humidity"), QString("60.0 %"));
	EXPECT_EQ(value(rows, "Lower relative humidity"), QString("40.0 %"));
	EXPECT_EQ(VlrReportFrameAdaptiveWTAIndoorClimateHelper::humidityCurve(i).y, (std::vector<double>{40, 60, 60}));
	// a parameter whose unit does not convert ends the table after its titles
	setPara(i, Interface::P_WTAHighTemperature, 25, "m");
	EXPECT_EQ(VlrReportFrameAdaptiveWTAIndoorClimateHelper::tableRows(i).size(), 2u);
}

TEST(AdaptiveIndoorClimate, wta2025SummerCapAndMoistureExcess) {
	Interface i = indoor(Interface::CTI_IndoorWTA2025, Interface::WTA_IndoorWTALowLoad);
	auto rows = VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::tableRows(i);
	ASSERT_EQ(rows.size(), 11u);
	EXPECT_EQ(value(rows, "Indoor temperature low/high"), QString("21.0 / 25.0 °C"));
	EXPECT_EQ(value(rows, "Ambient T limits for moisture"), QString("-5.0 / 20.0 °C"));
	EXPECT_EQ(value(rows, "Additional moisture low/high"), QString("3.25 / 0.00 g/m³"));
	EXPECT_EQ(value(rows, "Summer cooling"), QString("enabled"));
	EXPECT_EQ(VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::temperatureCurve(i).y, (std::vector<double>{21, 21, 25, 25}));
	// more moisture on cold days, as the data model adds it
	const VlrCharacteristicCurve m = VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::moistureCurve(i);
	EXPECT_EQ(m.x, (std::vector<double>{-10, -5, 20, 25}));
	EXPECT_EQ(m.y, (std::vector<double>{3.25, 3.25, 0, 0}));
	// without summer cap the temperature rises on to 27 C at 25 C
	i.m_flag[Interface::F_UseIndoorCooling] = KOR::Flag(VALLORN::KeywordList::Keyword("Interface::flag_t",
																					   Interface::F_UseIndoorCooling), false);
	rows = VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::tableRows(i);
	EXPECT_EQ(value(rows, "Summer cooling"), QString("disabled"));
	EXPECT_EQ(value(rows, "T_i(T_e)"), QString("Piecewise linear, no summer cap"));
	const VlrCharacteristicCurve t = VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::temperatureCurve(i);
	EXPECT_NEAR(t.y.back(), 27, 1e-12);
	EXPECT_EQ(VlrReportFrameAdaptiveWTA2025IndoorClimateHelper::moistureCurve(
				  indoor(Interface::CTI_IndoorWTA2025, Interface::WTA_IndoorWTAHighLoad)).y,
			  (std::vector<double>{6.25, 6.25, 0.75, 0.75}));
}


class AdaptiveClimateItems : public HandlerFixture {
protected:
	void SetUp() override {
		HandlerFixture::SetUp();
		m_file = copyExample(m_tmp.m_path, "ExteriorWall");
		load(m_file);
	}
	/*! Number of items the helpers add for the interface. */
	int itemCount(const Interface & i, bool wta2025) {
		VlrReportInput1D report(*m_settings->m_reportSettings);
		CollectingFrame frame(&report, report.textDocument());
		QImage device(1600, 2400, QImage::Format_ARGB32);
		// members of the calling frame: their tables live as long as the frame's items
		VlrReportFrameAdaptiveWTA2025IndoorClimateHelper h2025(&report);
		VlrReportFrameAdaptiveWTAIndoorClimateHelper h(&report);
		if (wta2025)
			h2025.update(i, &frame, &device, device.width(), false);
		else
			h.update(i, &frame, &device, device.width(), false);
		frame.update(&device, device.width());
		for (const auto & item : frame.items())
			EXPECT_GT(item->currentRect().height(), 0);
		// a page image of what was added, to look at
		const QByteArray dir = qgetenv("VALLORN_SCREENSHOT_DIR");
		if (!dir.isEmpty() && !frame.items().empty()) {
			QImage page(device.size(), QImage::Format_ARGB32);
			page.fill(Qt::white);
			QPainter painter(&page);
			QPointF pos(0, 0);
			frame.print(&painter, pos);
			painter.end();
			page.save(QString::fromUtf8(dir) + (wta2025 ? "/report_adaptive_wta2025.png" : "/report_adaptive_wta.png"));
		}
		return int(frame.items().size());
	}
	QString m_file;
};

TEST_F(AdaptiveClimateItems, tableCurvesAndTheGeneratedClimate) {
	const Interface wta = indoor(Interface::CTI_IndoorWTA, Interface::WTA_IndoorWTANormalLoad);
	const Interface wta25 = indoor(Interface::CTI_IndoorWTA2025, Interface::WTA_IndoorWTANormalLoad);
	// the example's location climate: table, the two curves side by side, temperature and humidity
	EXPECT_EQ(itemCount(wta, false), 4);
	EXPECT_EQ(itemCount(wta25, true), 4);
	// another model or interface type: nothing
	EXPECT_EQ(itemCount(wta25, false), 0);
	Interface detailed = wta;
	detailed.m_type = Interface::IT_Detailed;
	EXPECT_EQ(itemCount(detailed, false), 0);
	// a location climate one hour short: no generated climate, no error
	const KOR::Path climate = handler().replacePathPlaceholders(handler().project().init.climateDataFilePath);
	std::string text = readFile(QString::fromStdString(climate.str()));
	text.erase(text.find_last_of('\n', text.size() - 2) + 1);
	writeFile(QString::fromStdString(climate.str()), text);
	EXPECT_EQ(itemCount(wta, false), 2);
	EXPECT_EQ(itemCount(wta25, true), 2);
}
