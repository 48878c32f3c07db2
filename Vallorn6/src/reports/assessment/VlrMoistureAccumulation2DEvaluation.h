/*	The evaluation of the moisture accumulation check of a two-dimensional construction,
	without any report object: after DIN 4108-3 the moisture mass of the whole construction
	must become steady within 10 years, steady meaning that it changes by less than p % from
	one year to the next. Here: the search for the first steady year in the annual values,
	the texts of the frame that depend on it (explanation, calculation time, steady state)
	and the hourly moisture mass read for the chart.
*/
#ifndef VlrMoistureAccumulation2DEvaluationH
#define VlrMoistureAccumulation2DEvaluationH

#include <vector>

#include <QCoreApplication>
#include <QString>

#include <KOR_Path.h>
#include <KOR_UnitVector.h>

/*! File name of the hourly moisture mass of the whole construction in the result directory. */
extern const char * const VLR_MOIST_MASS_HOURLY_FILE;

/*! Result of the steady-state search on the annual moisture mass. */
struct VlrMoistureAccumulation2DSteadyState {
	/*! Number of years after which the construction is steady; -1 when it never is. */
	int					steadyYear = -1;
	/*! True when every computed change rate is negative (also when none was computed). */
	bool				drying = true;
	/*! The change rates computed up to the steady year (fractions per year). */
	std::vector<double>	rates;
};

/*! The hourly moisture mass for the chart, or why there is none. */
struct VlrMoistureMassHourly {
	/*! Time points (s) and moisture mass ("kg", as the file holds them); empty without chart. */
	KOR::UnitVector	time;
	KOR::UnitVector	mass;
	/*! Rich text of why the file could not be read; empty when it was read or is missing. */
	QString			reason;
	/*! True when the chart is drawn: the file holds more than one time point. */
	bool hasChart() const { return time.size() > 1; }
};

/*! The texts of the moisture accumulation frame (context VlrReportFrameAssessmentMoistureAccumulation2D). */
class VlrMoistureAccumulation2DTexts {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMoistureAccumulation2D)
public:
	/*! The explanation of the criterion; with a note on the changed limit when the
		percentage is not 1.0 (1.5 % gives the note, as its limit is 0.015).
	*/
	static QString explanation(double percentage);
	/*! "%1 a %2 d %3 h" of a calculation time in s (years of 365 days), "No output data" for 0 s or less. */
	static QString calculationTime(double seconds);
	/*! "Steady state not reached.", "The construction is constantly drying" or "Steady state reached after %1 %2.". */
	static QString steadyState(int steadyYear, bool drying);
	/*! Rows 2 and 3 of the result table when there is nothing to evaluate: no moisture mass
		records at all, records but the assessment not active, or no annual record of the
		whole construction (checked in this order).
		
eturn false, rows unchanged, when the annual values can be evaluated.
	*/
	static bool missingDataRows(bool hasRecords, bool assessmentActive, bool hasAnnualTotal, QString & row2, QString & row3);
};

/*! Searches the annual values v for the first year k with (v_k - v_(k-1)) / v_(k-1) below
	percentage / 100. A year after a year of zero mass has the rate 0 when it is zero as well,
	and counts as growth (+infinity) or loss (-infinity) otherwise.
*/
VlrMoistureAccumulation2DSteadyState moistureAccumulation2DSteadyState(const std::vector<double> & annual, double percentage);

/*! Reads "Internal_MoistMassIntegral_1h.v6o" of the result directory. A missing file gives no
	chart and no reason; a file that cannot be read gives its messages as the reason. Never throws.
*/
VlrMoistureMassHourly readHourlyMoistureMass(const KOR::Path & resultDirectory);

/*! The moisture mass of a section as the chart shows it. The solver integrates the moisture
	mass density over the element volumes, whose depth is the section's z step (normally 1 m):
	divided by that depth it is the mass per metre of section, "kg/m". A rotation-symmetric
	construction (z step 0) holds the mass of the whole body in "kg".
*/
struct VlrMoistureMassOfSection {
	KOR::UnitVector	mass;
	/*! Axis title with the unit ("Moisture mass in kg/m"). */
	QString			title;
};

/*! The hourly mass per metre of the section's depth: a mass in kg/m (as the solver writes it)
	as it is; a mass of the whole body in kg (older results) divided by the depth in m
	(0: rotation-symmetric, the mass as it is).
*/
VlrMoistureMassOfSection moistureMassOfSection(const KOR::UnitVector & massInKg, double depthInM);

#endif // VlrMoistureAccumulation2DEvaluationH
