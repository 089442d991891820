<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Pastewren by KZ ver %1</source>
        <translation>Pastewren par KZ, version %1</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Windows error %1</source>
        <translation>Erreur Windows %1</translation>
    </message>
</context>
<context>
    <name>DataSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 Pio</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 Eio</translation>
    </message>
</context>
<context>
    <name>XdgAutostart</name>
    <message>
        <source>a folder is there, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a named pipe is there, not a file</source>
        <translation>c&apos;est un tube nommé, pas un fichier</translation>
    </message>
    <message>
        <source>a device is there, not a file</source>
        <translation>c&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it belongs to another user (user ID %1), not to you</source>
        <translation>il appartient à un autre utilisateur (identifiant %1), pas à vous</translation>
    </message>
    <message>
        <source>the name of Pastewren&apos;s folder is not plain text, and a login entry cannot hold it: move Pastewren to a folder with a plain name</source>
        <translation>le nom du dossier de Pastewren n’est pas du texte simple, et une entrée de connexion ne peut pas le contenir : déplacez Pastewren dans un dossier au nom simple</translation>
    </message>
</context>
<context>
    <name>pastewren::NamedCopy</name>
    <message>
        <source>No snippet is named &quot;%1&quot;.</source>
        <translation>Aucun fragment ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No snippet is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Aucun fragment ne s’appelle «&#xa0;%1&#xa0;»&#xa0;; les plus proches&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;.</source>
        <translation>Aucun modèle ne s’appelle «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No template is named &quot;%1&quot;; the nearest: %2.</source>
        <translation>Aucun modèle ne s’appelle «&#xa0;%1&#xa0;»&#xa0;; les plus proches&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 snippets (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» désigne %2 fragments (%3)&#xa0;: indiquez celui que vous voulez avec son groupe, par exemple «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names %2 templates (%3): give the one you mean with its group, as &quot;%4&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» désigne %2 modèles (%3)&#xa0;: indiquez celui que vous voulez avec son groupe, par exemple «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering: nothing was copied.</source>
        <translation>Le dossier «&#xa0;Snippets&#xa0;» ne répond pas&#xa0;: rien n’a été copié.</translation>
    </message>
    <message>
        <source>The Templates folder is not answering: nothing was copied.</source>
        <translation>Le dossier «&#xa0;Templates&#xa0;» ne répond pas&#xa0;: rien n’a été copié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>«&#xa0;%1&#xa0;» est trop volumineux pour être copié&#xa0;: il fait %2, et Pastewren copie au plus %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: the file is gone or cannot be opened.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: le fichier a disparu ou ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>pastewren::PopupMenu</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>S&amp;nippets</source>
        <translation>&amp;Fragments</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Le dossier «&#xa0;Snippets&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>&amp;Snippets Folder</source>
        <translation>Dossier «&#xa0;&amp;Snippets&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Template Folder</source>
        <translation>Dossier «&#xa0;&amp;Templates&#xa0;»</translation>
    </message>
    <message>
        <source>Pastewren &amp;Help</source>
        <translation>&amp;Aide de Pastewren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Visit &amp;Website</source>
        <translation>&amp;Visiter le site web</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>É&amp;crire à l’auteur</translation>
    </message>
    <message>
        <source>Start at &amp;Login</source>
        <translation>Lancer à l’&amp;ouverture de session</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>No snippets yet: save .txt files in the Snippets folder.</source>
        <translation>Aucun fragment pour l’instant&#xa0;: enregistrez des fichiers .txt dans le dossier «&#xa0;Snippets&#xa0;».</translation>
    </message>
    <message>
        <source>New Te&amp;mplate from Clipboard…</source>
        <translation>Nouveau &amp;modèle depuis le presse-papiers…</translation>
    </message>
    <message>
        <source>New Sni&amp;ppet from Clipboard…</source>
        <translation>&amp;Nouveau fragment depuis le presse-papiers…</translation>
    </message>
    <message>
        <source>Ed&amp;it Template</source>
        <translation>Mo&amp;difier le modèle</translation>
    </message>
</context>
<context>
    <name>pastewren::SnippetList</name>
    <message>
        <source>The snippet &quot;%1&quot; could not be read: the Snippets folder is not answering.</source>
        <translation>Le fragment «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;: le dossier «&#xa0;Snippets&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>Snippet not read</source>
        <translation>Fragment non lu</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; is too large to copy: it is %2, and Pastewren copies at most %3.</source>
        <translation>Le fragment «&#xa0;%1&#xa0;» est trop volumineux pour être copié&#xa0;: il fait %2, et Pastewren copie au plus %3.</translation>
    </message>
    <message>
        <source>Snippet too large</source>
        <translation>Fragment trop volumineux</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateList</name>
    <message>
        <source>The Templates folder is not answering.</source>
        <translation>Le dossier «&#xa0;Templates&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>No template matches “%1”.</source>
        <translation>Aucun modèle ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No templates yet: save .txt files in the Templates folder (right-click the strip, Template Folder).</source>
        <translation>Aucun modèle pour l’instant&#xa0;: enregistrez des fichiers .txt dans le dossier «&#xa0;Templates&#xa0;» (clic droit sur la barre, Dossier «&#xa0;Templates&#xa0;»).</translation>
    </message>
    <message>
        <source>Not read: the file is gone or cannot be opened.</source>
        <translation>Non lu&#xa0;: le fichier a disparu ou ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Not read: the Templates folder is not answering.</source>
        <translation>Non lu&#xa0;: le dossier «&#xa0;Templates&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>Too large to copy: %1 (at most %2).</source>
        <translation>Trop volumineux pour être copié&#xa0;: %1 (au plus %2).</translation>
    </message>
</context>
<context>
    <name>pastewren::TemplateListPopup</name>
    <message>
        <source>Type to find a template</source>
        <translation>Tapez pour trouver un modèle</translation>
    </message>
    <message>
        <source>Find a template</source>
        <translation>Rechercher un modèle</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Preview of the highlighted template</source>
        <translation>Aperçu du modèle en surbrillance</translation>
    </message>
</context>
<context>
    <name>pastewren::frmNewEntry</name>
    <message>
        <source>New Snippet from Clipboard</source>
        <translation>Nouveau fragment depuis le presse-papiers</translation>
    </message>
    <message>
        <source>New Template from Clipboard</source>
        <translation>Nouveau modèle depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Top level</source>
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>pastewren::frmPastewren</name>
    <message>
        <source>The Pastewren Help file is missing from the program folder. Cannot continue.</source>
        <translation>Le fichier d’aide de Pastewren est absent du dossier du programme. Impossible de continuer.</translation>
    </message>
    <message>
        <source>Help file missing</source>
        <translation>Fichier d’aide absent</translation>
    </message>
    <message>
        <source>The Snippets folder is not answering.</source>
        <translation>Le dossier «&#xa0;Snippets&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>The program folder is not answering.</source>
        <translation>Le dossier du programme ne répond pas.</translation>
    </message>
    <message>
        <source>Folder not answering</source>
        <translation>Le dossier ne répond pas</translation>
    </message>
    <message>
        <source>Are you sure you wish to exit?</source>
        <translation>Voulez-vous vraiment quitter Pastewren&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>About Pastewren</source>
        <translation>À propos de Pastewren</translation>
    </message>
    <message>
        <source>Pastewren could not be set to start at login.</source>
        <translation>Pastewren n’a pas pu être configuré pour se lancer à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Pastewren could not be stopped from starting at login.</source>
        <translation>Le lancement de Pastewren à l’ouverture de session n’a pas pu être désactivé.</translation>
    </message>
    <message>
        <source>its folder is not answering</source>
        <translation>son dossier ne répond pas</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>Texte du modèle</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>A name cannot contain any of these characters: &lt; &gt; : &quot; / \ | ? *</source>
        <translation>Un nom ne peut contenir aucun de ces caractères&#xa0;: &lt; &gt; : &quot; / \ | ? *</translation>
    </message>
    <message>
        <source>A name cannot contain tabs, line breaks or other control characters.</source>
        <translation>Un nom ne peut contenir ni tabulations, ni sauts de ligne, ni autres caractères de contrôle.</translation>
    </message>
    <message>
        <source>“%1” is a name that Windows keeps for a device. Please choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est un nom que Windows réserve à un périphérique. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>A name cannot end with a dot or a space.</source>
        <translation>Un nom ne peut pas se terminer par un point ou un espace.</translation>
    </message>
    <message>
        <source>A name cannot begin with a space.</source>
        <translation>Un nom ne peut pas commencer par un espace.</translation>
    </message>
    <message>
        <source>The name is too long. Please choose a shorter name.</source>
        <translation>Le nom est trop long. Veuillez choisir un nom plus court.</translation>
    </message>
    <message>
        <source>Name not accepted</source>
        <translation>Nom refusé</translation>
    </message>
    <message>
        <source>A snippet named “%1” already exists. Replace it?</source>
        <translation>Un fragment nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>A template named “%1” already exists. Replace it?</source>
        <translation>Un modèle nommé «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Already exists</source>
        <translation>Existe déjà</translation>
    </message>
    <message>
        <source>The snippet “%1” was not saved: the Snippets folder is not answering.</source>
        <translation>Le fragment «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;: le dossier «&#xa0;Snippets&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>The template “%1” was not saved: the Templates folder is not answering.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;: le dossier «&#xa0;Templates&#xa0;» ne répond pas.</translation>
    </message>
    <message>
        <source>The snippet “%1” could not be saved as %2: %3.</source>
        <translation>Le fragment «&#xa0;%1&#xa0;» n’a pas pu être enregistré sous %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The template “%1” could not be saved as %2: %3.</source>
        <translation>Le modèle «&#xa0;%1&#xa0;» n’a pas pu être enregistré sous %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The snippet “%1” cannot be opened: its file is gone.</source>
        <translation>Impossible d’ouvrir le fragment «&#xa0;%1&#xa0;»&#xa0;: son fichier a disparu.</translation>
    </message>
    <message>
        <source>The template “%1” cannot be opened: its file is gone.</source>
        <translation>Impossible d’ouvrir le modèle «&#xa0;%1&#xa0;»&#xa0;: son fichier a disparu.</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>%1 could not be opened: no text editor could be started for it.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: aucun éditeur de texte n’a pu être lancé.</translation>
    </message>
    <message>
        <source>The program that holds the clipboard did not answer. Copy the text again, then try once more.</source>
        <translation>Le programme qui détient le presse-papiers n’a pas répondu. Copiez de nouveau le texte, puis réessayez.</translation>
    </message>
    <message>
        <source>Clipboard not answering</source>
        <translation>Le presse-papiers ne répond pas</translation>
    </message>
    <message>
        <source>The text on the clipboard is too large to save: Pastewren saves at most %1.</source>
        <translation>Le texte du presse-papiers est trop volumineux pour être enregistré&#xa0;: Pastewren enregistre au plus %1.</translation>
    </message>
    <message>
        <source>Text too large</source>
        <translation>Texte trop volumineux</translation>
    </message>
</context>
</TS>
