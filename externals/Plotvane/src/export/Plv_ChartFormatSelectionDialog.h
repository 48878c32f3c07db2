/*	The choice of which groups of settings a chart style file gives to the chart: one check
	box per group and "All settings".
*/
#ifndef Plv_ChartFormatSelectionDialogH
#define Plv_ChartFormatSelectionDialogH

#include <QDialog>
#include <QSet>

#include "Plv_Export.h"

class QCheckBox;

namespace PLV {

/*! Modal dialog of the setting groups to transfer (object name "PLV__ChartFormatSelectionDialog"). */
class PLV_EXPORT ChartFormatSelectionDialog : public QDialog {
	Q_OBJECT
public:
	/*! The setting groups; the values are those the style application uses. */
	enum SettingsToTransfer {
		GeneralSettings,
		LegendSettings,
		XAxisSettings,
		LeftYAxisSettings,
		RightYAxisSettings,
		LineFormatSettings,
		ColorMapSettings,
		NUM_SettingsToTransfer
	};

	explicit ChartFormatSelectionDialog(QWidget * parent = nullptr);
	~ChartFormatSelectionDialog() override;

	/*! Line formats enabled and checked (true) or disabled and unchecked, the colour map the
		other way round.
	*/
	void setLineFormatOptionEnabled(bool enabled);
	/*! The checked groups. */
	QSet<SettingsToTransfer> selectedOptions() const;

private slots:
	void on_checkBoxAll_toggled(bool checked);
	void onCheckboxToggled(bool checked);

private:
	QCheckBox *	m_all = nullptr;
	QCheckBox *	m_groups[NUM_SettingsToTransfer] = {};
};

} // namespace PLV

#endif // Plv_ChartFormatSelectionDialogH
