/*	What the sketch pages of the 2D reports share: the construction sketch's scale and label
	scale boxes, kept in the report settings under (4, 1), and the run of the sketch dialog.
	The pages lay the boxes out and add the options of their own sketches.
*/
#ifndef VlrReportSketchPageWidgetBaseH
#define VlrReportSketchPageWidgetBaseH

#include <V2D_ConstructionViewSettings.h>
#include <V2D_ConstructionViewSetup2D.h>
#include <Wendle_ReportPreview.h>

class QDoubleSpinBox;
class VlrReportSettings;

class VlrReportSketchPageWidgetBase : public Wendle::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! Scale (0.5 to 2) and label scale (0.5 to 6) of the construction sketch. */
	QDoubleSpinBox *	m_scale = nullptr;
	QDoubleSpinBox *	m_labelScale = nullptr;

protected:
	explicit VlrReportSketchPageWidgetBase(QWidget * parent);

	/*! Creates m_scale and m_labelScale in the parent (to be laid out by the page); a change
		of either is stored at once and announced as reportSettingsChanged().
	*/
	void createScaleBoxes(QWidget * parent, const QString & scaleToolTip, const QString & labelScaleToolTip);
	/*! The program's report settings, or null. */
	VlrReportSettings * settings() const;
	/*! Puts the construction sketch's stored scales into the boxes (signals blocked). */
	void showScales();
	/*! Runs the sketch dialog (no side panel) on the set-up with the options.
		\return True when accepted; options are then the dialog's.
	*/
	static bool runSketchDialog(const V2D::ConstructionViewSetup2D & setup, ConstructionViewSettings & options);

private:
	/*! Stores the value as the factor of the construction sketch's options and announces it. */
	void storeScale(double ConstructionViewSettings::* factor, double value);
};

#endif // VlrReportSketchPageWidgetBaseH
