#pragma once

#include "data/DataFolder.h"
#include "ui/ZezeDialog.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct WindowContext;

// "백업관리": backs the database up to a folder and restores it from there, as a plain copy
// "Zeze.mdb" or as the archive "ZezeBack.zip" in the same folder (a USB stick is a folder). The
// connection is closed while the window is open; closing the window opens it again.
class TBackupFM : public ZezeDialog {
    Q_OBJECT

public:
    // Asks for a folder: (parent, title, start folder) -> the folder chosen, "" when cancelled.
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

    TBackupFM(WindowContext &ctx, QWidget *parent = nullptr);
    ~TBackupFM() override;

    void FormShow();
    void BtnBackupClick();
    void BitBtn1Click();  // backup
    void BitBtn2Click();  // restore
    void BitBtn3Click();  // close

    void setFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }
    // After a restore neither the new nor the kept database opened: the program must end with
    // this message. Empty otherwise.
    const QString &fatalMessage() const { return fatal_; }
    void done(int result) override;

    QLineEdit *EdWonBon, *EdDirectory;
    QPushButton *BtnBackup, *BitBtn1, *BitBtn2, *BitBtn3;
    QRadioButton *rbArchive, *rbDisk;
    QLabel *MessageLB, *DisplayPL;

protected:
    void showEvent(QShowEvent *event) override;

private:
    const DataFolder &dataFolder() const;
    bool archive() const;

    WindowContext &ctx_;
    FolderChooser chooser_;
    QString fatal_;
};
