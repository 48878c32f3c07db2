/*	Defaults of the model interface and the hourly output schedule. */
#include <gtest/gtest.h>

#include <KOR_Time.h>

#include <TIVANO_ModelInterface.h>
#include <TIVANO_OutputScheduler.h>

#include "SolverTestModels.h"

namespace {

/*! A model implementing only the pure operations. */
class MinimalModel : public TIVANO::ModelInterface {
public:
	unsigned int unknownCount() const override { return 1; }
	// The pointer refers to a member, so it stays valid only as long as the model lives.
	const double * initialStates() const override { return &m_y0; }
	double startTime() const override { return 0; }
	double initialTimeStep() const override { return 1; }
	double endTime() const override { return 10; }
	int setTime(double t) override { m_t = t; return 0; }
	double currentTime() const override { return m_t; }
	// Copies the single value, so ydot() doesn't depend on the caller's array afterwards.
	int setY(const double * y) override { m_y = *y; return 0; }
	int ydot(double * ydot) override { if (ydot != nullptr) *ydot = -m_y; return 0; }
	double m_y0 = 1, m_y = 0, m_t = 0;
};

} // namespace


TEST(ModelInterface, DefaultsOfOptionalOperations) {
	MinimalModel m;
	EXPECT_EQ(m.lesInterface(), nullptr);
	EXPECT_EQ(m.integratorInterface(), nullptr);
	EXPECT_EQ(m.preconditionerInterface(), nullptr);
	EXPECT_EQ(m.jacobianInterface(), nullptr);
	EXPECT_EQ(m.outputScheduler(), nullptr);
	EXPECT_FALSE(m.hasErrorWeightsFunction());
	// An arbitrary marker value: if the default wrote a weight, the check for 42 below would
	// notice.
	double w = 42;
	EXPECT_EQ(m.calculateErrorWeights(m.initialStates(), &w), 2);
	EXPECT_EQ(w, 42) << "the default error weights function writes nothing";
	EXPECT_EQ(m.serializationSize(), 0u);
	EXPECT_TRUE(m.autoIntegratorReinitHeuristicEnabled());
}


TEST(ModelInterface, YdotWithoutTargetWritesNothing) {
	MinimalModel m;
	m.setTime(0);
	double y = 2;
	m.setY(&y);
	// Exercises the null check in MinimalModel's own ydot(), which skips the write and still
	// reports 0.
	EXPECT_EQ(m.ydot(nullptr), 0);
}


TEST(ModelInterface, DefaultDateTextIsYearZero) {
	MinimalModel m;
	// 2 days, 3 h, 4 min, 5 s into year 0
	double t = 2*86400 + 3*3600 + 4*60 + 5;
	EXPECT_EQ(m.simTimeToDateText(t), KOR::Time(0, t).shortDateTimeText());
	// Days count from 1, so two full days elapsed (172800 of the 183845 s) give the 3rd of
	// January. The nine characters end with the blank after the date, leaving out the time of day.
	EXPECT_EQ(m.simTimeToDateText(t).substr(0, 9), "03.01.00 ");
}


TEST(OutputScheduler, DefaultIsNextFullHour) {
	TIVANO::OutputScheduler s;
	struct Case { double t; double expected; };
	const Case cases[] = {
		{ 0, 3600 },
		{ 1, 3600 },
		{ 3599.99999, 3600 },
		{ 3600, 7200 },
		{ 7199.5, 7200 },
		{ 36000, 39600 }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.t);
		// A time on a full hour moves on to the next one: 3600 gives 7200, while 3599.99999 still
		// gives 3600.
		EXPECT_DOUBLE_EQ(s.nextOutputTime(c.t), c.expected);
		// The comparison above tolerates a few units of rounding, so strict progress is checked
		// separately.
		EXPECT_GT(s.nextOutputTime(c.t), c.t);
	}
}
