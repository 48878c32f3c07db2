/*	Appearance page of the preferences: global font size, application style, the marking
	colours of the construction views with their opacity (previewed at once), the basic
	length unit.
*/
#ifndef VlrPreferencesPageAppearanceH
#define VlrPreferencesPageAppearanceH

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class VlrColorPreviewWidget;

namespace Wendle {
	class ColorButton;
}

/*! Font, style, colours and length unit. */
class VlrPreferencesPageAppearance : public QWidget {
	Q_OBJECT
public:
	explicit VlrPreferencesPageAppearance(QWidget * parent = nullptr);
	void updateUi();
	bool storeConfig();

	/*! Text of an alpha value in percent: (alpha x 100 + 127) / 255 in integers. */
	static QString alphaLabel(int alpha);

	QSpinBox *				spinBoxGlobalFontSize = nullptr;
	QPushButton *			pushButtonAutoDetectFontSize = nullptr;
	QComboBox *				comboBoxApplicationStyle = nullptr;
	Wendle::ColorButton *	pushButtonSelectionColor = nullptr;
	Wendle::ColorButton *	pushButtonHighlightColor = nullptr;
	QSlider *				horizontalSliderSelectedColorAlpha = nullptr;
	QSlider *				horizontalSliderHighlightColorAlpha = nullptr;
	QLabel *				labelSelectedColorAlphaValue = nullptr;
	QLabel *				labelHighlightColorAlphaValue = nullptr;
	QPushButton *			pushButtonResetColors = nullptr;
	VlrColorPreviewWidget *	colorPreviewWidget = nullptr;
	QComboBox *				comboBoxLengthUnit = nullptr;

private slots:
	void on_pushButtonAutoDetectFontSize_clicked();
	void on_pushButtonResetColors_clicked();
	void on_pushButtonHighlightColor_colorChanged();
	void on_pushButtonSelectionColor_colorChanged();
	void on_horizontalSliderHighlightColorAlpha_valueChanged(int value);
	void on_horizontalSliderSelectedColorAlpha_valueChanged(int value);

private:
	void updateAlphaLabels();
	void updateColorPreview();
	int mmIndex() const;
};

#endif // VlrPreferencesPageAppearanceH
