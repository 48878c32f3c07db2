/*	The page of a standard climate model whose own inputs this editor does not offer yet: it
	lists the settings the interface holds for the model and keeps them unchanged on storing,
	so that opening and accepting the editor never loses them. Choosing the model anew
	(applyDefaults) drops them, so the model's own defaults apply.
*/
#ifndef VlrInterfaceEditWidgetModelSettingsH
#define VlrInterfaceEditWidgetModelSettingsH

#include <memory>

#include "VlrInterfaceEditWidgetBase.h"

class QLabel;

/*! Keeps the model settings of an interface. */
class VlrInterfaceEditWidgetModelSettings : public VlrInterfaceEditWidgetBase {
	Q_OBJECT
public:
	/*! objectName names the page, title is shown above the list of settings. */
	VlrInterfaceEditWidgetModelSettings(QWidget * parent, const char * objectName, const QString & title);
	~VlrInterfaceEditWidgetModelSettings() override;

	/*! Keeps the model fields of the interface: parameters (except orientation, inclination and
		area), flags, the WTA load type and the ASHRAE 160 occupancy and ventilation types.
	*/
	void populateUi(const VALLORN::Interface & iface) override;
	/*! Writes the kept model fields back. */
	void storeInput(VALLORN::Interface & iface) override;
	bool checkInput() override { return true; }
	/*! Drops the kept settings; the model's defaults apply. */
	void applyDefaults();

	/*! The settings shown (for tests). */
	QString settingsText() const;

private:
	void updateText();

	QLabel *						m_labelSettings = nullptr;
	/*! The kept model fields (only the model part of it is used). */
	std::unique_ptr<VALLORN::Interface>	m_kept;
};

#endif // VlrInterfaceEditWidgetModelSettingsH
