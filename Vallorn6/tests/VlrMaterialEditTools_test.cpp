/*	The widget-free tools of the material editor: spline scaling and shifting, value pairs on the
	clipboard, dates and paths of the interface.
*/
#include <cmath>

#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include <VallornGuiTestSupport.h>
#include <VallornTestSupport.h>

#include "VlrDateFromString.h"
#include "VlrMaterialEditWidget.h"
#include "VlrPathFromQString.h"
#include "VlrScaleSplineFnc.h"
#include "VlrValuePairsText.h"

namespace {

KOR::LinearSpline spline(const std::vector<double> & x, const std::vector<double> & y) {
	KOR::LinearSpline s;
	s.setValues(x, y);
	return s;
}

void expectValues(const std::vector<double> & actual, const std::vector<double> & expected) {
	ASSERT_EQ(actual.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(actual[i], expected[i], 1e-12 * std::max(1.0, std::fabs(expected[i]))) << "index " << i;
}

// --- ScaleSplineFnc ---

struct ScaleCase {
	const char *		name;
	bool				scaleX;
	bool				useFirst;
	double				target;
	std::vector<double>	x, y;			// before
	std::vector<double>	xAfter, yAfter;	// computed by hand
};
void PrintTo(const ScaleCase & c, std::ostream * os) { *os << c.name; }


class ScaleSplineFncTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleSplineFncTest, referenceBecomesTargetAndTheColumnScalesByOneFactor) {
	const ScaleCase & c = GetParam();
	KOR::LinearSpline s = spline(c.x, c.y);
	ScaleSplineFnc(s, c.scaleX, c.useFirst, c.target);
	expectValues(s.x(), c.xAfter);
	expectValues(s.y(), c.yAfter);
	EXPECT_TRUE(s.valid());
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleSplineFncTest, ::testing::Values(
	// porosity 0.4 -> 0.5: the x values of Kv(Theta_l) end at the new porosity
	ScaleCase{ "lastXToNewPorosity", true, false, 0.5, { 0, 0.2, 0.4 }, { -10, -11, -12 },
			   { 0, 0.25, 0.5 }, { -10, -11, -12 } },
	// Kg(0) = 2 -> 1: every Kg value halves
	ScaleCase{ "firstYToNewKg", false, true, 1, { 0, 0.1, 0.3 }, { 2, 4, 8 }, { 0, 0.1, 0.3 }, { 1, 2, 4 } },
	// Theta_l(pC) with its first y value at THETA_EFF 0.3 -> 0.36
	ScaleCase{ "firstYToNewThetaEff", false, true, 0.36, { 0, 5, 10 }, { 0.3, 0.15, 0 },
			   { 0, 5, 10 }, { 0.36, 0.18, 0 } },
	ScaleCase{ "lastYNegativeReference", false, false, -6, { 1, 2 }, { -1, -3 }, { 1, 2 }, { -2, -6 } }
), [](const ::testing::TestParamInfo<ScaleCase> & info) { return std::string(info.param.name); });

TEST(ScaleSplineFncErrors, zeroReferenceThrowsAndKeepsTheSpline) {
	for (double zero : { 0.0, 1e-10, -9e-11 }) {
		SCOPED_TRACE(zero);
		KOR::LinearSpline s = spline({ 0, 0.2 }, { zero, 5 });
		try {
			ScaleSplineFnc(s, false, true, 3);
			FAIL() << "no exception";
		}
		catch (KOR::Exception & ex) {
			ASSERT_FALSE(ex.messageStack().empty());
			EXPECT_EQ(ex.messageStack().back().m_what, "Cannot scale spline function if scaling value is 0");
			EXPECT_EQ(ex.messageStack().back().m_where, "[ScaleSplineFnc]");
		}
		expectValues(s.y(), { zero, 5 });
	}
}

TEST(ScaleSplineFncErrors, emptySplineIsLeftAloneAndAScaleThatBreaksTheSplineKeepsTheOldValues) {
	KOR::LinearSpline empty;
	EXPECT_NO_THROW(ScaleSplineFnc(empty, true, false, 1));
	EXPECT_NO_THROW(ShiftLogSplineFnc(empty, false, 1));
	EXPECT_TRUE(empty.empty());

	// a negative target turns increasing x values into decreasing ones: no valid spline
	KOR::LinearSpline s = spline({ 0.1, 0.2, 0.4 }, { 1, 2, 3 });
	EXPECT_THROW(ScaleSplineFnc(s, true, false, -0.4), KOR::Exception);
	expectValues(s.x(), { 0.1, 0.2, 0.4 });
	expectValues(s.y(), { 1, 2, 3 });
	EXPECT_TRUE(s.valid());
}

// --- ShiftLogSplineFnc: the log tables of the conductivities ---

TEST(ShiftLogSplineFnc, doublingKleffMultipliesKlEverywhereByTwo) {
	// lgKl = [-20, -8], KLEFF 1e-8 -> 2e-8: the last value becomes log10(2e-8)
	KOR::LinearSpline s = spline({ 0, 0.3 }, { -20, -8 });
	ShiftLogSplineFnc(s, false, std::log10(2e-8));
	expectValues(s.y(), { -20 + std::log10(2.0), -8 + std::log10(2.0) });
	// the curve keeps its shape: 10^lgKl grows by the same factor at every moisture content
	for (double theta : { 0.0, 0.1, 0.25, 0.3 }) {
		const double before = std::pow(10.0, -20 + 12 * theta / 0.3);
		EXPECT_NEAR(std::pow(10.0, s.value(theta)) / before, 2.0, 1e-9) << theta;
	}
	// multiplying the logarithms instead would put the dry end at -19.25
	EXPECT_NEAR(s.y().front(), -19.699, 1e-3);
}

TEST(ShiftLogSplineFnc, firstValueAndAReferenceOfZero) {
	// Kv of mu: lgKv(0) becomes the new log value; a reference of 0 is a plain shift
	KOR::LinearSpline s = spline({ 0, 0.1, 0.4 }, { 0, -1, -2.5 });
	ShiftLogSplineFnc(s, true, -10.5);
	expectValues(s.y(), { -10.5, -11.5, -13 });
	expectValues(s.x(), { 0, 0.1, 0.4 });
}

// --- value pairs ---

struct PairsCase {
	const char *		name;
	const char *		text;
	bool				ok;
	const char *		error;		// when not ok
	std::vector<double>	x, y;		// when ok
};
void PrintTo(const PairsCase & c, std::ostream * os) { *os << c.name; }


class ValuePairsTest : public ::testing::TestWithParam<PairsCase> {
protected:
	void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(ValuePairsTest, parsesOrNamesWhatIsWrong) {
	const PairsCase & c = GetParam();
	std::vector<double> x{ 7 }, y{ 8 };
	QString err;
	EXPECT_EQ(parseValuePairs(QString::fromUtf8(c.text), x, y, err), c.ok);
	if (c.ok) {
		EXPECT_EQ(x, c.x);
		EXPECT_EQ(y, c.y);
	}
	else {
		EXPECT_EQ(err, QString::fromUtf8(c.error));
		EXPECT_EQ(x, std::vector<double>{ 7 }) << "values kept on error";
		EXPECT_EQ(y, std::vector<double>{ 8 });
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, ValuePairsTest, ::testing::Values(
	PairsCase{ "singleLine", "1\t2", false, "Less than 2 value pairs. Text not valid.", {}, {} },
	PairsCase{ "singlePairWithLineBreak", "1\t2\n", false, "Less than 2 value pairs. Text not valid.", {}, {} },
	PairsCase{ "emptyLinesSkipped", "0\t1.5\n\n0.25\t3e-2\n", true, "", { 0, 0.25 }, { 1.5, 0.03 } },
	PairsCase{ "windowsLineEnds", "1\t2\r\n3\t4\r\n5\t6", true, "", { 1, 3, 5 }, { 2, 4, 6 } },
	PairsCase{ "semicolons", "1;2\n3;4\n", false, "'1;2' is not a valid value pair.", {}, {} },
	PairsCase{ "threeFields", "1\t2\t3\n4\t5\n", false, "'1 2 3' is not a valid value pair.", {}, {} },
	PairsCase{ "letter", "1\t2\n3\tx\n", false, "'x' is not a valid value pair.", {}, {} }
), [](const ::testing::TestParamInfo<PairsCase> & info) { return std::string(info.param.name); });

TEST(ValuePairsText, roundTripInTheLocaleOfTheSystem) {
	QLocale::setDefault(QLocale(QLocale::German));
	const std::vector<double> x{ 0, 0.5, 1e-7, 1800 }, y{ -20.25, 3, 1234567, 2 };
	const QString text = valuePairsText(x, y);
	// no group separator in 1800: it would not read back
	EXPECT_EQ(text, QString("0\t-20,25\n0,5\t3\n1e-07\t1,23457e+06\n1800\t2\n"));
	std::vector<double> rx, ry;
	QString err;
	ASSERT_TRUE(parseValuePairs(text, rx, ry, err)) << err.toStdString();
	EXPECT_EQ(rx, x);
	EXPECT_NEAR(ry[2], 1234570, 1e-6);		// six significant digits, as the tables show them
	EXPECT_TRUE(valuePairsText({}, {}).isEmpty());
	QLocale::setDefault(QLocale::c());
}

// --- dates and paths ---

TEST(DateFromString, DayMonthAndFourOrTwoDigitYearWithDots) {
	const struct { const char * text; QDate date; } valid[] = {
		{ "05.03.2019", QDate(2019, 3, 5) },
		{ "01.01.1900", QDate(1900, 1, 1) },
		{ "29.02.2024", QDate(2024, 2, 29) },
		// the two-digit year of older material files
		{ "24.12.20", QDate(2020, 12, 24) },
		{ "01.02.03", QDate(2003, 2, 1) },
		{ "31.12.68", QDate(2068, 12, 31) },
		{ "01.01.69", QDate(1969, 1, 1) },
		{ "15.06.99", QDate(1999, 6, 15) },
	};
	for (const auto & c : valid) {
		SCOPED_TRACE(c.text);
		EXPECT_EQ(dateFromString(c.text), c.date);
	}
	for (const char * bad : { "", "2019-03-05", "5.3.19", "5.03.2019", "31.02.2019", "29.02.23", "00.01.2019",
							  "01.13.19", "garbage", "01.01.201", "01.01.20190", "01.01.2a19", "01-01-2019", " 1.01.2019" }) {
		SCOPED_TRACE(bad);
		EXPECT_FALSE(dateFromString(bad).isValid());
	}
}

TEST(DateFromString, ReadsTheDateTheMaterialWriterGives) {
	VallornTest::TempDir dir("vlr_material_date");
	const QDate before = QDate::currentDate();
	MM::Material m;
	m.m_identification.m_name.setEncodedString("EN: Brick");
	m.write(KOR::Path(dir.path("Brick_4.m6")), false, false);
	const QDate after = QDate::currentDate();
	MM::Material back;
	back.read(KOR::Path(dir.path("Brick_4.m6")));
	const QDate written = dateFromString(back.m_identification.m_date);
	ASSERT_TRUE(written.isValid()) << back.m_identification.m_date;
	// the date may turn over between the calls only at midnight
	EXPECT_TRUE(written == before || written == after) << back.m_identification.m_date;
	EXPECT_EQ(materialEditDate(back.m_identification.m_date), written);
}

TEST(PathFromQString, keepsNonAsciiNamesAndNormalises) {
	const QString name = QString::fromUtf8("/tmp/Ziegel Ö/Mörtel_ß.m6");
	EXPECT_EQ(pathFromQString(name).str(), std::string(name.toUtf8().constData()));
	EXPECT_EQ(pathFromQString("/a/b/../c.m6").str(), KOR::Path("/a/b/../c.m6").str());
	EXPECT_EQ(pathFromQString("").str(), "");
}

} // namespace
