#pragma once

#include <QString>

// Who is at the keyboard: decided by the login, changed by the password commands.
enum class LoginMode { NoPassword, User, Administrator };

struct Session {
    LoginMode loginMode = LoginMode::NoPassword;
    QString currentUserId;                     // the id as typed at the login
    QString editKind = QStringLiteral("관리자");  // "사용자" or "관리자": what a password save writes

    bool isAdministrator() const { return loginMode == LoginMode::Administrator; }
};
