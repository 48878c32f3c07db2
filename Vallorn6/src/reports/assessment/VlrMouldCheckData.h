/*	The data of the inner-surface mould check: the hourly surface temperature and relative
	humidity that the solver writes for a project with a mould-growth assessment, read from
	the two result files and checked, and their last simulated year. A plain function from
	files to series or to the reason why there are none, so that the mould-risk frame only
	draws and judges.
*/
#ifndef VlrMouldCheckDataH
#define VlrMouldCheckDataH

#include <cstddef>

#include <QCoreApplication>
#include <QString>

#include <KOR_Path.h>
#include <KOR_UnitVector.h>

/*! File name of the inner-surface temperature in the result directory. */
extern const char * const VLR_MOULD_CHECK_TEMPERATURE_FILE;
/*! File name of the inner-surface relative humidity in the result directory. */
extern const char * const VLR_MOULD_CHECK_RH_FILE;

/*! Time (s), surface temperature (C) and relative humidity (%), one value per time point each. */
struct VlrMouldCheckSeries {
	KOR::UnitVector	time;
	KOR::UnitVector	temperature;
	KOR::UnitVector	relativeHumidity;
};

/*! The series of the whole run and of its last year, or the reason why there are none. */
struct VlrMouldCheckData {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMouldRisk)
public:
	/*! Rich text (HTML) of why the data cannot be assessed; empty when they can. */
	QString				reason;
	/*! The whole run (the VTT index is integrated over it). */
	VlrMouldCheckSeries	whole;
	/*! The last 365 days of the run, (end - 365 d, end]; a shorter run from its first time
		point after the start. The initial state never belongs to it.
	*/
	VlrMouldCheckSeries	lastYear;
	/*! Index in the whole series of the first time point of the last year (at least 1). */
	std::size_t			lastYearFirstIndex = 0;
	/*! Start of the last year in s: the last time point less 365 days, at least 0. */
	double				lastYearStart = 0;
	/*! The last time point in s. */
	double				lastYearEnd = 0;

	/*! True when there is no reason against the assessment. */
	bool valid() const { return reason.isEmpty(); }
};

/*! Reads "Internal_MouldCheckTemperature.v6o" and "Internal_MouldCheckRH.v6o" of the result
	directory: time from the temperature file, temperature converted to C, relative humidity
	converted to %, and cuts the last year. Never throws: a missing file, a file without time
	points or with the initial state only, different numbers of time points, a file that cannot be read and values whose
	unit cannot be converted each give their reason.
*/
VlrMouldCheckData readMouldCheckData(const KOR::Path & resultDirectory);

/*! Cuts the last year off the whole series of the data and sets its bounds: from the first
	time point after both (last time point - 31536000 s) and the first time point (the
	initial state) to the end.
	Precondition: data.whole holds at least one time point and as many values of each; the
	last year is empty when no time point lies after the first.
*/
void cutMouldCheckLastYear(VlrMouldCheckData & data);

#endif // VlrMouldCheckDataH
