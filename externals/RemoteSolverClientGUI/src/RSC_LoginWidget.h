/*	Address, port, user name and password of the remote solver service, Login and Logout,
	and the last status lines of the connection.

	Nothing connects before Login is pressed. The service's protocol is plain TCP with an MD5
	digest of the password, which the widget says beside the fields; the password is kept
	only in its field, never in the settings. Address history, port and user name are kept
	in the settings group "RemoteSolverServerLoginData".
*/
#ifndef RSC_LoginWidgetH
#define RSC_LoginWidgetH

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

namespace RSC {

class RemoteSolverClientBase;

/*! Login to the remote solver service through one client base. */
class LoginWidget : public QWidget {
	Q_OBJECT
public:
	explicit LoginWidget(QWidget * parent = nullptr);

	/*! The client it works on (not owned). */
	void setClientBase(RemoteSolverClientBase * clientBase);
	/*! Reads history, port and user name from the settings of the organisation and application. */
	void readSettings(const QString & organization, const QString & application);
	/*! Writes history, port (when it converts) and user name; never the password. */
	void writeSettings();
	/*! The user name and the MD5 digest of the password (32 lower-case hexadecimal characters). */
	void loginData(QString & user, QString & passwordDigest) const;

	QComboBox *			m_comboBoxServerIP;
	QLineEdit *			m_lineEditServerPort;
	QLineEdit *			m_lineEditUser;
	QLineEdit *			m_lineEditPassword;
	QPushButton *		m_pushButtonLogin;
	QPushButton *		m_pushButtonLogout;
	QPlainTextEdit *	m_plainTextEditStatus;
	/*! Says that the connection is not encrypted. */
	QLabel *			m_labelSecurity;

public slots:
	void onAddStatusMessage(const QString & msg);
	void onConnectionStateChanged(bool connected);
	void onConnectionEstablished();
	void on_pushButtonLogin_clicked();
	void on_pushButtonLogout_clicked();
	void on_lineEditPassword_returnPressed();

private:
	RemoteSolverClientBase *	m_clientBase = nullptr;
	QString						m_organization;
	QString						m_applicationName;
	QStringListModel *			m_addressModel;
};

} // namespace RSC

#endif // RSC_LoginWidgetH
