/*	The climate quantity table: unknown kinds, kinds without keyword, units that the
	unit list knows.
*/
#include <gtest/gtest.h>

#include "KOR_UnitList.h"

#include "RmzClimateDescription.h"

TEST(RmzClimateDescription, KindsOutsideTheTableAreUnknown) {
	for (int kind : { 35, 99, -1 }) {
		SCOPED_TRACE(kind);
		const RmzClimateDescription d(kind);
		EXPECT_EQ(d.kind, 35);
		EXPECT_EQ(d.name, "Unknown");
		EXPECT_TRUE(d.keyword.isEmpty());
		EXPECT_EQ(d.unit.id(), 0u);
		EXPECT_EQ(d.colour, QColor(Qt::black));
	}
}

TEST(RmzClimateDescription, EveryKnownKindHasAUnitOfTheListAndAValidColour) {
	for (int kind = 0; kind < ClimateKind::NUM_KINDS; ++kind) {
		SCOPED_TRACE(kind);
		const RmzClimateDescription d(kind);
		EXPECT_EQ(d.kind, kind);
		EXPECT_NE(d.unit.id(), 0u);
		EXPECT_TRUE(d.colour.isValid());
		// only time and the direct normal radiation have no keyword
		EXPECT_EQ(d.keyword.isEmpty(), kind == ClimateKind::Time || kind == ClimateKind::DirectRadiationNormal);
	}
	EXPECT_EQ(RmzClimateDescription(ClimateKind::Temperature).unit.name(), "C");
	EXPECT_EQ(RmzClimateDescription(ClimateKind::DewPointTemperature).keyword, "DewPointTemperature");
	EXPECT_EQ(RmzClimateDescription(23).unit.name(), "\xC2\xB5g/m3");
}
