<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>Transfer:</source>
        <translation>転送:</translation>
    </message>
    <message>
        <source>Update:</source>
        <translation>更新:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?</source>
        <translation>ファームウェアの更新中です。今閉じると、コントローラーが使えなくなるおそれがあります。それでも閉じますか？</translation>
    </message>
    <message>
        <source>%p% · %1 left</source>
        <translation>%p% · 残り %1</translation>
    </message>
    <message>
        <source>Quilmo updater</source>
        <translation>Quilmo updater</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>転送の進行状況</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Update Device</source>
        <translation>デバイスを更新</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download log file</source>
        <translation>ログファイルをダウンロード</translation>
    </message>
    <message>
        <source>Stop downloading log file</source>
        <translation>ログのダウンロードを中止</translation>
    </message>
    <message>
        <source>Sending the firmware to the unit</source>
        <translation>コントローラーへのファームウェア送信</translation>
    </message>
    <message>
        <source>How much of the firmware has been downloaded or sent to the unit</source>
        <translation>ファームウェアのダウンロードまたはコントローラーへの送信がどこまで進んだか</translation>
    </message>
    <message>
        <source>Installing on the unit</source>
        <translation>コントローラーへのインストール</translation>
    </message>
    <message>
        <source>How far the unit has got with installing the firmware</source>
        <translation>コントローラーでのファームウェアのインストールの進み具合</translation>
    </message>
    <message>
        <source>State of the firmware download and transfer</source>
        <translation>ファームウェアのダウンロードと転送の状態</translation>
    </message>
    <message>
        <source>State of the installation on the unit</source>
        <translation>コントローラーでのインストールの状態</translation>
    </message>
    <message>
        <source>Finds the connected unit and checks for newer firmware</source>
        <translation>接続されたコントローラーを探し、新しいファームウェアがあるか確認します</translation>
    </message>
    <message>
        <source>Sends the firmware to the unit and installs it</source>
        <translation>ファームウェアをコントローラーに送信してインストールします</translation>
    </message>
    <message>
        <source>Reads the unit&apos;s log into a file beside the program</source>
        <translation>コントローラーのログをプログラムと同じフォルダーのファイルに読み出します</translation>
    </message>
    <message>
        <source>Stops reading the unit&apos;s log</source>
        <translation>コントローラーのログの読み出しを中止します</translation>
    </message>
    <message>
        <source>Would you like to update to latest version?</source>
        <translation>最新バージョンに更新しますか？</translation>
    </message>
    <message>
        <source>Your unit current version: %1.%2
Latest version: %3.%4</source>
        <translation>コントローラーの現在のバージョン: %1.%2
最新バージョン: %3.%4</translation>
    </message>
    <message>
        <source>Transfer: download new version</source>
        <translation>転送: 新しいバージョンをダウンロード中</translation>
    </message>
    <message>
        <source>Your Quilmo updater version: 0.%1
Latest version: 0.%2</source>
        <translation>お使いの Quilmo updater のバージョン: 0.%1
最新バージョン: 0.%2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Wait for download new Quilmo Updater.
Close program and insall new version Quilmo Updater.
Try again update unit.</source>
        <translation>新しい Quilmo Updater のダウンロードが終わるまでお待ちください。
プログラムを閉じて、新しいバージョンの Quilmo Updater をインストールしてください。
その後、もう一度コントローラーを更新してください。</translation>
    </message>
    <message>
        <source>Your unit has the latest software</source>
        <translation>コントローラーのソフトウェアは最新です</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Device is not found.
Please connect.</source>
        <translation>デバイスが見つかりません。
接続してください。</translation>
    </message>
    <message>
        <source>Download log file is incomplete: %1 parts received, %2 announced.
You can find it in program directory.</source>
        <translation>ログファイルが不完全です: %2 個中 %1 個のパートを受信しました。
プログラムのフォルダーにあります。</translation>
    </message>
    <message>
        <source>Download log file is complete.
You can find it in program directory.</source>
        <translation>ログファイルのダウンロードが完了しました。
プログラムのフォルダーにあります。</translation>
    </message>
    <message>
        <source>Check the connections between PC and the unit and to try the update again.</source>
        <translation>PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>File updater is not found.
Check the HD free space and try again.</source>
        <translation>更新ファイルが見つかりません。
ディスクの空き容量を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Error HID device</source>
        <translation>HID デバイスのエラー</translation>
    </message>
    <message>
        <source>Transfer: in progress</source>
        <translation>転送: 実行中</translation>
    </message>
    <message>
        <source>Transfer: completed</source>
        <translation>転送: 完了</translation>
    </message>
    <message>
        <source>Update: in progress. Do not power off device!</source>
        <translation>更新: 実行中。デバイスの電源を切らないでください！</translation>
    </message>
    <message>
        <source>Update: finished</source>
        <translation>更新: 完了</translation>
    </message>
    <message>
        <source>Update installed correctly, please close program, and disconnect/power off your controller.
When reconnected/power ON your device will have the latest software.</source>
        <translation>更新は正しくインストールされました。プログラムを閉じて、コントローラーを取り外すか電源を切ってください。
再び接続するか電源を入れると、デバイスは最新のソフトウェアで動作します。</translation>
    </message>
    <message>
        <source>Transfer timeout failed.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>転送がタイムアウトしました。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Transfer failed. Packets skipped.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>転送に失敗しました。パケットが抜けています。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Transfer failed. Wrong md5.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>転送に失敗しました。MD5 が一致しません。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>Updating failed. Wrong file or some internal error.
Check the connections between PC and the unit and to try the update again.</source>
        <translation>更新に失敗しました。ファイルが正しくないか、内部エラーが発生しました。
PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>ZR8 connected</source>
        <translation>ZR8 が接続されました</translation>
    </message>
    <message>
        <source>ZR6 connected</source>
        <translation>ZR6 が接続されました</translation>
    </message>
    <message>
        <source>ZRK connected</source>
        <translation>ZRK が接続されました</translation>
    </message>
    <message>
        <source>LUNO XT connected</source>
        <translation>LUNO XT が接続されました</translation>
    </message>
    <message>
        <source>LUNO SE connected</source>
        <translation>LUNO SE が接続されました</translation>
    </message>
    <message>
        <source>DRAVIK5Q connected</source>
        <translation>DRAVIK5Q が接続されました</translation>
    </message>
    <message>
        <source>DRAVIK9Q connected</source>
        <translation>DRAVIK9Q が接続されました</translation>
    </message>
    <message>
        <source>PLK86/PLK72 connected</source>
        <translation>PLK86/PLK72 が接続されました</translation>
    </message>
    <message>
        <source>PLK41/PLK35 connected</source>
        <translation>PLK41/PLK35 が接続されました</translation>
    </message>
    <message>
        <source>WQN-3 connected</source>
        <translation>WQN-3 が接続されました</translation>
    </message>
    <message>
        <source>WQN-7 connected</source>
        <translation>WQN-7 が接続されました</translation>
    </message>
    <message>
        <source>KOWA44 connected</source>
        <translation>KOWA44 が接続されました</translation>
    </message>
    <message>
        <source>HAZU31 connected</source>
        <translation>HAZU31 が接続されました</translation>
    </message>
    <message>
        <source>HAZU58 connected</source>
        <translation>HAZU58 が接続されました</translation>
    </message>
    <message>
        <source>KOWA23 connected</source>
        <translation>KOWA23 が接続されました</translation>
    </message>
    <message>
        <source>Problem with internet connection</source>
        <translation>インターネット接続に問題があります</translation>
    </message>
    <message>
        <source>Error saving firmware to disk.</source>
        <translation>ファームウェアをディスクに保存できませんでした。</translation>
    </message>
    <message>
        <source>Check the HD, connections between PC and the unit and to try the update again.</source>
        <translation>ディスクと、PC とコントローラーの接続を確認して、もう一度更新してください。</translation>
    </message>
    <message>
        <source>The downloaded image does not match the update server&apos;s index.</source>
        <translation>ダウンロードしたイメージが更新サーバーのインデックスと一致しません。</translation>
    </message>
    <message>
        <source>The update to %1 has taken: the unit reports %2.</source>
        <translation>%1 への更新が適用されました。コントローラーのバージョンは %2 です。</translation>
    </message>
    <message>
        <source>The update to %1 has not taken: the unit still reports %2. Update it again.</source>
        <translation>%1 への更新は適用されませんでした。コントローラーのバージョンはまだ %2 です。もう一度更新してください。</translation>
    </message>
    <message>
        <source>The last update of this %1 to %2 did not finish. Send its image again now?</source>
        <translation>この %1 の %2 への前回の更新は完了しませんでした。今すぐイメージをもう一度送信しますか？</translation>
    </message>
    <message>
        <source>The last update of this %1 from a local file did not finish. Send its image again now?</source>
        <translation>この %1 のローカルファイルからの前回の更新は完了しませんでした。今すぐイメージをもう一度送信しますか？</translation>
    </message>
    <message>
        <source>The update server&apos;s index is not signed by the updater&apos;s publisher.</source>
        <translation>更新サーバーのインデックスには、アップデーターの発行元による署名がありません。</translation>
    </message>
    <message>
        <source>The update server offered an older index than one this updater has already seen.</source>
        <translation>更新サーバーが、このアップデーターが既に受け取ったものより古いインデックスを提示しました。</translation>
    </message>
    <message>
        <source>The update server&apos;s index has expired.</source>
        <translation>更新サーバーのインデックスは有効期限が切れています。</translation>
    </message>
    <message>
        <source>A report of this run is in %1.</source>
        <translation>今回の実行のレポートは %1 にあります。</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. The udev rule that allows it is installed and applies from the next plug-in: unplug the unit and plug it in again.</source>
        <translation>コントローラーが見つかりましたが、アクセスが拒否されました。アクセスを許可する udev ルールはインストール済みで、次に接続したときから有効になります。コントローラーを抜いて、もう一度接続してください。</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it: sudo cp %1 /etc/udev/rules.d/ and reconnect the unit.</source>
        <translation>コントローラーが見つかりましたが、アクセスが拒否されました。許可するには sudo cp %1 /etc/udev/rules.d/ を実行し、コントローラーを接続し直してください。</translation>
    </message>
    <message>
        <source>The unit was found, but access was denied. To allow it, install the udev rule 70-quilmo-units.rules as the updater&apos;s README describes and reconnect the unit.</source>
        <translation>コントローラーが見つかりましたが、アクセスが拒否されました。許可するには、アップデーターの README の説明に従って udev ルール 70-quilmo-units.rules をインストールし、コントローラーを接続し直してください。</translation>
    </message>
    <message>
        <source>The firmware file changed after it was checked, so it was not sent whole and nothing was installed.
Try the update again.</source>
        <translation>ファームウェアファイルが確認後に変更されたため、すべては送信されず、何もインストールされませんでした。
もう一度アップデートしてください。</translation>
    </message>
    <message>
        <source>The update history %1 cannot be written: %2. Nothing was sent.</source>
        <translation>アップデート履歴 %1 に書き込めません: %2。何も送信されていません。</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>StopSignalGuard</name>
    <message>
        <source>A firmware update is in progress; it will finish first.</source>
        <translation>ファームウェアの更新中です。更新が終わってから終了します。</translation>
    </message>
</context>
<context>
    <name>TerminalQuestion</name>
    <message>
        <source>Update %1 from %2 to %3? [y/N]</source>
        <translation>%1 を %2 から %3 に更新しますか？ [y/N]</translation>
    </message>
    <message>
        <source>Flash %1 (%2) with %3? [y/N]</source>
        <translation>%1 (%2) に %3 を書き込みますか？ [y/N]</translation>
    </message>
    <message>
        <source>Not flashed: there is no terminal to ask on; --yes answers the question with yes.</source>
        <translation>書き込みませんでした。確認する端末がありません。--yes を付けると確認に「はい」と答えます。</translation>
    </message>
</context>
<context>
    <name>quilmo-cli</name>
    <message>
        <source>Waiting for a unit to be plugged in...</source>
        <translation>コントローラーが接続されるのを待っています...</translation>
    </message>
    <message>
        <source>(one half; its partner is not plugged in)</source>
        <translation>(片側のみ。もう片方が接続されていません)</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>開けません: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>firmware unknown (no version report)</source>
        <translation>ファームウェア不明 (バージョンの報告なし)</translation>
    </message>
    <message>
        <source>serial %1</source>
        <translation>シリアル番号 %1</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware %3</source>
        <translation>%1 に接続しました (%2)、ファームウェア %3</translation>
    </message>
    <message>
        <source>%1 connected (%2), firmware unknown (no version report)</source>
        <translation>%1 に接続しました (%2)、ファームウェア不明 (バージョンの報告なし)</translation>
    </message>
    <message>
        <source>Waiting for the next unit to be plugged in...</source>
        <translation>次のコントローラーが接続されるのを待っています...</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>nothing-to-do</source>
        <translation>更新不要</translation>
    </message>
    <message>
        <source>no-unit</source>
        <translation>コントローラーなし</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Unit %1 of %2:</source>
        <translation>コントローラー %1/%2:</translation>
    </message>
    <message>
        <source>Unit %1:</source>
        <translation>コントローラー %1:</translation>
    </message>
    <message>
        <source>no unit</source>
        <translation>コントローラーなし</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 (quilmo-cli update offers it)</source>
        <translation>%1 (quilmo-cli update で実行できます)</translation>
    </message>
    <message>
        <source>%1 Yes (--yes)</source>
        <translation>%1 はい (--yes)</translation>
    </message>
    <message>
        <source>%1 [y/N]</source>
        <translation>%1 [y/N]</translation>
    </message>
    <message>
        <source>Latest version: %1 (newer than the unit&apos;s)</source>
        <translation>最新バージョン: %1 (コントローラーのバージョンより新しい)</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>変更履歴:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>A newer Quilmo updater build: %1</source>
        <translation>新しい Quilmo updater があります: %1</translation>
    </message>
    <message>
        <source>A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.</source>
        <translation>先に新しい Quilmo updater (0.%1) が必要です。%2 からインストールしてから、コントローラーを更新してください。</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>A local firmware file is ready to flash: %1</source>
        <translation>ローカルのファームウェアファイルを書き込む準備ができています: %1</translation>
    </message>
    <message>
        <source>local file</source>
        <translation>ローカルファイル</translation>
    </message>
    <message>
        <source>no end (interrupted)</source>
        <translation>終了なし (中断)</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>offered again</source>
        <translation>再度提案済み</translation>
    </message>
    <message>
        <source>taken (the unit reported %1)</source>
        <translation>適用済み (コントローラーの報告: %1)</translation>
    </message>
    <message>
        <source>not taken (the unit reported %1)</source>
        <translation>未適用 (コントローラーの報告: %1)</translation>
    </message>
    <message>
        <source>The log file %1 cannot be written.</source>
        <translation>ログファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The log of a dual unit cannot be read.</source>
        <translation>デュアル構成のコントローラーのログは読み出せません。</translation>
    </message>
    <message>
        <source>Reading the log</source>
        <translation>ログの読み出し</translation>
    </message>
    <message>
        <source>Download log file is complete: %1</source>
        <translation>ログファイルのダウンロードが完了しました: %1</translation>
    </message>
    <message>
        <source>No update recorded yet.</source>
        <translation>更新の記録はまだありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read, or is empty.</source>
        <translation>%1 を読み込めないか、空です。</translation>
    </message>
    <message>
        <source>%1 has the SHA-256 %2, not %3: nothing was sent.</source>
        <translation>%1 の SHA-256 は %2 で、%3 ではありません。何も送信していません。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>%1: skipped (%2)</source>
        <translation>%1: スキップ（%2）</translation>
    </message>
    <message>
        <source>Bench: %1 done, %2 failed, %3 skipped</source>
        <translation>ベンチ: 完了 %1、失敗 %2、スキップ %3</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>完了: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>スキップ: %1</translation>
    </message>
</context>
</TS>
