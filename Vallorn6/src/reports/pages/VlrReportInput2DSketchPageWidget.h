/*	Sketch page of the 2D input-data report: scale and label scale of the construction
	sketch with its options, and one options button per sketch of the frames that draw
	sketches (interfaces, contact, initial and field conditions, outputs). The options are
	edited in the sketch dialog and stored in the report settings under (frame id, sketch
	number).
*/
#ifndef VlrReportInput2DSketchPageWidgetH
#define VlrReportInput2DSketchPageWidgetH

#include <map>
#include <utility>

#include "VlrReportSketchPageWidgetBase.h"

class QGroupBox;
class QLayout;
class QPushButton;
class QVBoxLayout;
class VlrReportInput2D;

namespace VALLORN {
	class Project;
}

class VlrReportInput2DSketchPageWidget : public VlrReportSketchPageWidgetBase {
	Q_OBJECT
public:
	/*! \param parent The preview. \param report The report (set up already; not owned). \param project Its project. */
	VlrReportInput2DSketchPageWidget(QWidget * parent, VlrReportInput2D * report, const VALLORN::Project * project);

	/*! Rebuilds the frame list of the report and the "Sketch %1" buttons of the chosen frames. */
	void updateSketchButtons();
	/*! Shows the groups of the chosen frames that have buttons. */
	void updateGroupVisibility();
	/*! The stored options of the sketch, else the default options of its frame type. */
	ConstructionViewSettings sketchSettingFor(int frameType, int number) const;
	/*! The set-up of the dialog for the sketch: the report's set-up with the other
		references of the frame type in grey.
	*/
	V2D::ConstructionViewSetup2D emphasisedSetup(int frameType, int number) const;
	/*! Runs the sketch dialog of the sketch; an accepted dialog stores its options. */
	void openSketchDialog(int frameType, int number);

	QGroupBox *			m_constructionGroup;
	QPushButton *		m_sketchOptions;
	/*! Frame id to its group and the group's layout (frames 5, 6, 7, 8, 15). */
	std::map<int, std::pair<QGroupBox *, QVBoxLayout *>>	m_frameGroups;
	/*! The "Sketch %1" buttons with their keys (frame id, sketch number). */
	std::map<QPushButton *, std::pair<int, int>>			m_sketchButtons;

protected:
	void showEvent(QShowEvent * event) override;

private slots:
	void onSettingsChanged();
	void onOpenConstructionSketchDialog();
	void onDynamicSketchButtonClicked();

private:
	VlrReportInput2D *			m_report;
	const VALLORN::Project *	m_project;
};

/*! Takes every item out of the layout; widgets are deleted, nested layouts emptied first. */
void clearLayout(QLayout * layout);

#endif // VlrReportInput2DSketchPageWidgetH
