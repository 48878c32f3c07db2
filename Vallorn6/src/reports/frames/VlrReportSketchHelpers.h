/*	Helpers of the 2D report sketches: the sketch set-up of a report, the default styles
	that show one interface, contact condition, source or initial condition among greyed
	neighbours, and the grouping of assignments by reference and of outputs by location.
*/
#ifndef VlrReportSketchHelpersH
#define VlrReportSketchHelpersH

#include <vector>

#include <QColor>
#include <QStringList>

#include <V2D_ConstructionViewSetup2D.h>
#include <VALLORN_Assignment.h>

namespace VALLORN {
	class Disc;
}

class VlrReportBase;
class VlrReportSettings;

/*! The assignment lists by Assignment::type_t. */
typedef std::vector<VALLORN::Assignment> VlrAssignmentLists[VALLORN::Assignment::NUM_AT];

/*! The sketch set-up of the report's project and analysis with the options stored for
	(frameType, numberInFrame), defaults when none are stored.
*/
V2D::ConstructionViewSetup2D reportConstructionViewSetup2D(const VlrReportBase & report, const VlrReportSettings * settings,
														   int frameType, int numberInFrame);

/*! A copy of the map in which every colour but that of the name is its grey
	g = (11 R + 16 G + 5 B) / 32, opaque.
*/
V2D::ColorMap greyedColorMap(const V2D::ColorMap & colorMap, const QString & name);

/*! Sets the visibilities to materials greyed and all else hidden. */
void defaultSketchVisibilities(ObjectVisibilities & visibilities);

/*! The interface sketch: materials greyed, interfaces shown, the named one in its colour. */
void setupInterfaceColors(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name);
/*! The contact-condition sketch: materials greyed, contact conditions shown, the named one in its colour. */
void setupContactConditionColors(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name);
/*! The source sketch: one hatched area style per source, only the named one visible. */
void setupFieldConditionStyles(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name);
/*! The initial-condition sketch: one hatched area style per condition, only the named one visible. */
void setupInitialConditionStyles(V2D::ConstructionViewSetup2D & setup, const V2D::ColorMap & colorMap, const QString & name);

/*! The assignments of the type whose reference is the name, in list order. */
std::vector<VALLORN::Assignment> assignmentsWithReference(const VlrAssignmentLists & lists, int type, const QString & name);
/*! The distinct non-empty reference names of the type, sorted. */
QStringList assignedReferenceNames(const VlrAssignmentLists & lists, int type);

/*! Output assignments at one location. */
struct VlrOutputAssignmentGroup {
	std::vector<VALLORN::Assignment>	assignments;
	QStringList							names;
};

/*! The output assignments that cover the whole grid (wholeGrid true) or those that do
	not, grouped by location, range and coordinates; names sorted, groups sorted by their
	names joined with "|".
*/
std::vector<VlrOutputAssignmentGroup> groupOutputsByLocation(const VlrAssignmentLists & lists, const VALLORN::Disc & disc,
															 bool wholeGrid);

#endif // VlrReportSketchHelpersH
