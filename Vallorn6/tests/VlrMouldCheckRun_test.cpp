/*	The mould check on what the console solver writes: ten days of the exterior wall (its
	outside as a standard outdoor climate) with the mould-growth assessment give hourly files
	that the checks accept, and an index as the VTT model gives it for the written climate.
*/
#include <algorithm>
#include <cstdlib>

#include <VALLORN_Project.h>

#include "MouldVTTModel.h"
#include "VlrMouldCheckData.h"
#include "VlrMouldRiskEvaluation.h"
#include "VlrProjectTestSupport.h"
#include "VlrSolverRunSupport.h"

using namespace VlrProjectTest;

class MouldCheckRun : public HandlerFixture {};

TEST_F(MouldCheckRun, solvedWallGivesHourlyDataForAllThreeChecks) {
	const QString file = copyExample(m_tmp.m_path, "ExteriorWall");
	load(file);
	VALLORN::Project & p = handler().project();
	p.init.interval.setStartAndDuration(0, 10, KOR::Unit("d"));
	p.assessment.m_assessmentTypes = { VALLORN::Assessment::AT_MoldGrowth };
	// the solver writes the surface climate only between a standard indoor and a standard
	// outdoor interface: the outside becomes the DIN 4108-3 outdoor climate
	for (VALLORN::Interface & i : p.conditions.interfaces)
		if (i.m_name == "Outside") {
			i.m_type = VALLORN::Interface::IT_EngineeringOutdoor;
			i.m_climateTypeOutdoor = VALLORN::Interface::CTO_OutdoorDIN4108;
			i.m_bcReferences.clear();
		}
	ASSERT_TRUE(handler().saveProject(nullptr, file, false));
	ASSERT_NO_FATAL_FAILURE(VlrSolverRun::expectSolverRunEnds(file));

	const VlrMouldCheckData data = readMouldCheckData(KOR::Path(VlrSolverRun::resultDirOf(file).string()));
	ASSERT_TRUE(data.valid()) << data.reason.toStdString();
	const std::vector<double> & t = data.whole.time.m_values;
	ASSERT_GE(t.size(), 24u * 10);
	for (std::size_t i = 1; i < t.size(); ++i)
		ASSERT_NEAR(t[i] - t[i - 1], 3600, 1) << "time point " << i;
	EXPECT_NEAR(t.back(), 10 * 86400, 1);
	// a run shorter than a year is assessed from its first result after the initial state
	EXPECT_EQ(data.lastYearFirstIndex, 1u);
	EXPECT_EQ(data.lastYear.time.size(), data.whole.time.size() - 1);
	// an indoor surface climate
	for (std::size_t i = 0; i < t.size(); ++i) {
		ASSERT_GT(data.whole.temperature.m_values[i], 5) << "time point " << i;
		ASSERT_LT(data.whole.temperature.m_values[i], 30) << "time point " << i;
		ASSERT_GT(data.whole.relativeHumidity.m_values[i], 10) << "time point " << i;
		ASSERT_LE(data.whole.relativeHumidity.m_values[i], 100) << "time point " << i;
	}

	const VlrMouldRiskEvaluation e = evaluateMouldRisk(data, VlrMouldRiskOptions());
	EXPECT_TRUE(e.vttReason.isEmpty()) << e.vttReason.toStdString();
	ASSERT_EQ(e.vttIndex.size(), t.size() - 1);
	const std::vector<double> whole = vttMouldIndex(data.whole.time, data.whole.temperature, data.whole.relativeHumidity, 1, 1, 4).m_values;
	EXPECT_EQ(e.vttIndex.m_values, std::vector<double>(whole.begin() + 1, whole.end()));
	const std::vector<double> & rh = data.lastYear.relativeHumidity.m_values;
	EXPECT_EQ(e.rhAboveLimit, *std::max_element(rh.begin(), rh.end()) > 80);
}
