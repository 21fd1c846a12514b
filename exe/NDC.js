// Collapsible contents: each entry with a sub-list carries a toggle that
// shows or hides the list whose id it names.
function setstate(toggle, open) {
  toggle.innerHTML = open ? '&#8722;' : '+';
}
function expandcontent(toggle, id) {
  var list = document.getElementById(id);
  if (!list) {
    return;
  }
  var open = list.style.display !== 'block';
  list.style.display = open ? 'block' : 'none';
  setstate(toggle, open);
}
document.addEventListener('DOMContentLoaded', function () {
  var toggles = document.getElementsByClassName('showstate');
  for (var i = 0; i < toggles.length; i++) {
    setstate(toggles[i], false);
  }
});
