/*	Base of the option pages of the report previews that select frames: one check box per
	frame id, which the preview keeps in step with the settings' frame selection.
*/
#ifndef VlrReportFramesPageWidgetH
#define VlrReportFramesPageWidgetH

#include <vector>

#include <QString>

#include <Wendle_ReportPreview.h>

class QCheckBox;
class QVBoxLayout;

/*! A page of frame check boxes. */
class VlrReportFramesPageWidget : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! One check box. */
	struct Box {
		QString		text;
		int			frameId;
		const char *	objectName;
	};

	/*! \param parent The preview. \param boxes The boxes top to bottom.
		\param registrationOrder Frame ids in the order the boxes are registered with the
			preview (empty: top to bottom).
	*/
	VlrReportFramesPageWidget(QWidget * parent, const std::vector<Box> & boxes,
							  const std::vector<int> & registrationOrder = std::vector<int>());
	/*! The check box of the frame id; null when the page has none. */
	QCheckBox * checkBox(int frameId) const;

protected:
	/*! Lays the boxes out; the caller registers them afterwards (registerBoxes()). */
	void addBoxes(const std::vector<Box> & boxes);
	/*! Registers the boxes with the preview in the order of the ids. */
	void registerBoxes(const std::vector<int> & order);

	QVBoxLayout *							m_layout;
	std::vector<std::pair<int, QCheckBox *>>	m_boxes;
};

#endif // VlrReportFramesPageWidgetH
