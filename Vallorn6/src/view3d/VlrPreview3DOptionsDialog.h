/*	The view options of the 3D preview that are not on the preview itself: wheel zoom factor,
	background and grid colour, and whether materials fade while conditions are shown. It only
	holds the values; the preview fills it, runs it and takes the values on OK.
*/
#ifndef VlrPreview3DOptionsDialogH
#define VlrPreview3DOptionsDialogH

#include <QColor>
#include <QDialog>

namespace Ui {
class VlrPreview3DOptionsDialog;
}

class VlrPreview3DOptionsDialog : public QDialog {
	Q_OBJECT
public:
	explicit VlrPreview3DOptionsDialog(QWidget * parent = nullptr);
	~VlrPreview3DOptionsDialog() override;

	double wheelZoomFactor() const;
	/*! Kept within the spin box's range 0.99 to 0.9999. */
	void setWheelZoomFactor(double f);
	QColor backgroundColor() const { return m_backgroundColor; }
	void setBackgroundColor(const QColor & c);
	QColor gridColor() const { return m_gridColor; }
	void setGridColor(const QColor & c);
	bool autoFadeMaterials() const;
	void setAutoFadeMaterials(bool on);

private slots:
	void on_pushButtonBackgroundColor_clicked();
	void on_pushButtonGridColor_clicked();

private:
	/*! Each colour button's face shows its colour. */
	void updateColorButtons();

	Ui::VlrPreview3DOptionsDialog *	m_ui;
	QColor							m_backgroundColor = QColor(26, 38, 77);
	QColor							m_gridColor = QColor(128, 128, 179);
};

#endif // VlrPreview3DOptionsDialogH
