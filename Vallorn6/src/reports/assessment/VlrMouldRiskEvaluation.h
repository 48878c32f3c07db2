/*	The three checks of the inner-surface mould assessment on checked data, without any report
	object: the 80 % relative humidity test, the germination isopleths and the VTT mould index,
	with their coloured verdicts. The VTT index is integrated over the whole run, so that growth
	of earlier years carries into the last year; the last year is charted and judged.
*/
#ifndef VlrMouldRiskEvaluationH
#define VlrMouldRiskEvaluationH

#include <array>
#include <cstddef>
#include <limits>

#include <QCoreApplication>
#include <QString>

#include <KOR_UnitVector.h>

#include "MouldIsoplethSet.h"

struct VlrMouldCheckData;

/*! Which checks to run and the VTT classes (the codes of the report settings). */
struct VlrMouldRiskOptions {
	bool	isopleths = true;
	bool	vtt = true;
	int		vttMaterial = 1;
	int		vttSurface = 1;
	int		vttDecline = 4;
};

/*! Results of the checks on the last year. */
struct VlrMouldRiskEvaluation {
	Q_DECLARE_TR_FUNCTIONS(VlrReportFrameAssessmentMouldRisk)
public:
	/*! Relative humidity above which the 80 % test fails, in %. */
	static constexpr double RH_LIMIT = 80.0;

	/*! 80 % test: some last-year value lies above 80 % (exactly 80 passes). */
	bool	rhAboveLimit = false;
	/*! Highest relative humidity of the last year in %; NaN without values. */
	double	rhMaximum = std::numeric_limits<double>::quiet_NaN();
	/*! Number of last-year values above 80 % (hours, since the solver writes the surface hourly). */
	std::size_t	rhValuesAboveLimit = 0;
	/*! Number of last-year values. */
	std::size_t	rhValueCount = 0;

	/*! Germination time sums of the last year (curves 0 to 5 of substrate class 1). */
	std::array<double, MouldIsoplethSet::CURVE_COUNT>	germinationSums = {{ 0, 0, 0, 0, 0, 0 }};
	/*! Germination is reached on one of curves 0 to 4 (the limit curve does not count). */
	bool	isoplethRisk = false;

	/*! VTT index of the last year (unit "-"), cut from the index over the whole run. */
	KOR::UnitVector	vttIndex;
	/*! 0 below index 1, 1 once the index reaches 1, 2 once it reaches 2. */
	int		vttLevel = 0;
	/*! Rich text of why the VTT index could not be computed (e.g. steps other than one
		hour); empty when it was, or when the VTT check was not asked for.
	*/
	QString	vttReason;

	/*! The verdict of the 80 % test with the note on its safe side. */
	QString rhVerdict() const;
	/*! The figures of the 80 % test: the highest value and how many values lie above the limit. */
	QString rhFigures() const;
	/*! The coloured verdict of the isopleth check. */
	QString isoplethVerdict() const;
	/*! The coloured verdict of the VTT check. */
	QString vttVerdict() const;
};

/*! Colour of the "medium risk" verdict: a dark yellow that stays readable on white paper. */
extern const char * const VLR_MOULD_MEDIUM_RISK_COLOR;

/*! Runs the checks on valid data (data.valid()); the isopleth and VTT checks only when asked
	for. Never throws: an error of the VTT model is returned as vttReason.
*/
VlrMouldRiskEvaluation evaluateMouldRisk(const VlrMouldCheckData & data, const VlrMouldRiskOptions & options);

#endif // VlrMouldRiskEvaluationH
